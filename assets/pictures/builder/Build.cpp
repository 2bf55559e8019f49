/*
 * Turns the catalogue into files on disk, either the shipped atlases and single pictures or the
 * sheets for looking at them. Both entry points take the same path: drawBatches renders the wanted
 * pictures in parallel and groups them under the name a callback gives, then a second parallel
 * pass writes one batch per job. All drawing ends before the output directory is created, so a
 * picture that fails to draw stops the run before anything is written.
 */
#include "builder/Build.h"

#include <fnmatch.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "builder/Atlas.h"
#include "builder/ContactSheet.h"
#include "builder/ImageFile.h"

namespace art {
namespace {

namespace fs = std::filesystem;

/// Pictures that end up together: an atlas's frames, or a single picture.
struct Batch {
    std::string name;
    // Taken from the first picture put in the batch; it decides how the batch is written.
    Picture::Kind kind;
    std::vector<Frame> frames;
};

/// Runs `job` for 0 to `count` - 1 on every core. All the jobs run even if some throw; then this throws for them all.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    // Each job has a slot of its own, so the threads need no lock and the report follows the order
    // of the jobs, not of their finishing.
    std::vector<std::string> faults(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Taking the next number is atomic, so each job is run once and a thread that finishes
        // early takes more of them.
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (const std::exception& fault) {
                faults[i] = std::string(fault.what()) + '\n';
            }
        }
    };
    // hardware_concurrency may return 0 when it cannot tell, and without a thread no job would
    // run.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a jthread joins it. The faults may be read, and the locals that work refers to
    // may go, only after this.
    workers.clear();

    std::string report;
    for (const std::string& fault : faults) report += fault;
    // The last newline is dropped; those between faults stay, one line for each.
    if (!report.empty()) throw std::runtime_error(report.substr(0, report.size() - 1));
}

Image render(const Picture& picture, double zoom) {
    try {
        return Canvas::render(picture.size, picture.draw, zoom);
    } catch (const std::exception& fault) {
        // The drawing does not know its own name, so it is added here for the joined report.
        throw std::runtime_error(picture.name + ": " + fault.what());
    }
}

/// Draws the pictures for which `batchOf` gives a name, and gathers them under it.
std::vector<Batch> drawBatches(const Catalogue& catalogue, double zoom,
                               const std::function<std::string(const Picture&)>& batchOf) {
    const std::vector<Picture>& pictures = catalogue.pictures();
    std::vector<Image> images(pictures.size());
    inParallel(pictures.size(), [&](std::size_t i) {
        // batchOf runs here on the worker threads and again below on the calling one, so it must
        // be safe to call at once from several threads and give the same answer each time. What it
        // throws here is gathered with the drawing faults.
        if (!batchOf(pictures[i]).empty()) images[i] = render(pictures[i], zoom);
    });

    std::vector<Batch> batches;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::string name = batchOf(pictures[i]);
        if (name.empty()) continue;
        auto batch = std::ranges::find(batches, name, &Batch::name);
        // Batches stand in the order of their first picture, and frames keep the catalogue's
        // order, so the result does not depend on the threads.
        if (batch == batches.end()) batch = batches.insert(batch, {name, pictures[i].kind, {}});
        batch->frames.push_back({pictures[i].name, std::move(images[i])});
    }
    return batches;
}

void writeAtlas(const fs::path& directory, const Batch& batch) {
    const Atlas atlas = packAtlas(batch.name, batch.frames);
    writeImage(directory / (batch.name + ".png"), atlas.texture);
    std::ofstream plist(directory / (batch.name + ".plist"));
    // The flush is part of the test so that a failed write shows here; the destructor would
    // swallow it.
    if (!(plist << atlas.plist << std::flush)) throw std::runtime_error("cannot write " + batch.name + ".plist");
}

bool isChosen(const Picture& picture, const std::vector<std::string>& patterns) {
    // The stem lets the pattern "dog1" find "dog1.png" without its ending. One match between any
    // pattern and any of these four names is enough.
    const std::string names[] = {picture.name, fs::path(picture.name).stem(), picture.atlas, picture.subject};
    return patterns.empty() || std::ranges::any_of(patterns, [&](const std::string& pattern) {
               return std::ranges::any_of(
                   names, [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; });
           });
}

std::vector<fs::path> writeSheets(const fs::path& directory, const Batch& batch, double zoom) {
    const std::vector<Image> sheets = batch.kind == Picture::Kind::kReview
                                          ? std::vector{onBackdrop(batch.frames.front().image)}
                                          : contactSheets(batch.frames, zoom);
    std::vector<fs::path> paths;
    for (const Image& sheet : sheets) {
        // The first page has the plain name and the second gets "-2", as one path is already
        // listed by then.
        const std::string page = paths.empty() ? "" : '-' + std::to_string(paths.size() + 1);
        writeImage(paths.emplace_back(directory / (batch.name + page + ".png")), sheet);
    }
    return paths;
}

}  // namespace

void buildPictures(const Catalogue& catalogue, const fs::path& directory) {
    const std::vector<Batch> batches = drawBatches(catalogue, 1, [&](const Picture& picture) {
        // Names are unique in the catalogue, so each file becomes a batch of one and front() below
        // is the whole of it.
        if (picture.kind == Picture::Kind::kFile) return picture.name;
        const std::string texture = picture.atlas + ".png";
        // The atlas "dog" is written to "dog.png", so a single picture of that name would go to
        // the same path.
        if (catalogue.has(texture) && catalogue.find(texture).kind == Picture::Kind::kFile) {
            throw std::runtime_error(texture + ": is both a file and an atlas");
        }
        // Empty for a review picture, which drawBatches then skips.
        return picture.atlas;
    });
    fs::create_directories(directory);
    inParallel(batches.size(), [&](std::size_t i) {
        if (batches[i].kind == Picture::Kind::kFile) {
            writeImage(directory / batches[i].name, batches[i].frames.front().image);
        } else {
            writeAtlas(directory, batches[i]);
        }
    });
}

std::vector<fs::path> buildSheets(const Catalogue& catalogue, const fs::path& directory, const SheetOptions& options) {
    const std::vector<Batch> batches = drawBatches(catalogue, options.zoom, [&](const Picture& picture) -> std::string {
        // An empty name leaves the picture undrawn, so a narrow pattern also saves the time of
        // rendering the rest.
        if (!isChosen(picture, options.only)) return "";
        if (picture.kind == Picture::Kind::kReview) return "review-" + fs::path(picture.name).stem().string();
        return picture.kind == Picture::Kind::kFile ? "files" : picture.atlas;
    });
    if (batches.empty()) throw std::runtime_error("no picture matches");
    fs::create_directories(directory);
    // One entry for each batch, filled by its own job, keeps the returned paths in batch order.
    std::vector<std::vector<fs::path>> written(batches.size());
    inParallel(batches.size(), [&](std::size_t i) { written[i] = writeSheets(directory, batches[i], options.zoom); });

    std::vector<fs::path> paths;
    for (const auto& pages : written) paths.insert(paths.end(), pages.begin(), pages.end());
    return paths;
}

}  // namespace art
