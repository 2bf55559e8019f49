// build_sounds DIRECTORY: synthesises every effect and music track into DIRECTORY.

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "effects/Effects.h"
#include "music/Tracks.h"
#include "output/Mastering.h"
#include "output/Mp3.h"
#include "synth/Random.h"

namespace sound {
namespace {

// Holds the work back as a function, so that synthesis and encoding run on a worker thread and not
// while the list is built.
struct Job {
    std::string fileName;
    std::function<Bytes()> make;
};

/// The music comes first because it takes longest.
std::vector<Job> allJobs() {
    std::vector<Job> jobs{
        {"m_background.mp3", [] { return encodeLoop(masterMusic(perform(battleSong()))); }},
        {"m_boss_appear.mp3", [] { return encodeLoop(masterMusic(perform(bossSong()))); }},
    };
    for (const auto subject : {gunEffects, heroEffects, walkerEffects, bossEffects, interfaceEffects}) {
        for (const Effect& effect : subject()) {
            // The effect is copied into the lambda because the vector that subject() returns is
            // gone once the inner loop ends, long before the job runs.
            jobs.push_back({effect.fileName,
                            [effect] { return encodeOneShot(masterEffect(effect.recipe(), effect.trimDecibels)); }});
        }
    }
    return jobs;
}

void write(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file;
    // Set before open, so that a failure to open, write or close throws and reaches run. The
    // explicit close matters too: an error while flushing in the destructor would go unnoticed.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    file.close();
}

bool run(const Job& job, const std::filesystem::path& directory) {
    try {
        // Seeding comes before make and depends only on the file name, so the seed is the same
        // whichever worker takes the job and in whatever order.
        seedRandom(job.fileName);
        std::filesystem::create_directories(directory);
        // The bytes are made before write opens the file, so a recipe that throws does not leave
        // an empty file behind.
        write(directory / job.fileName, job.make());
        return true;
    } catch (const std::exception& error) {
        // Joined into one string first, so that messages from several threads are less likely to
        // mix within a line.
        std::cerr << job.fileName + ": " + error.what() + "\n";
        return false;
    }
}

bool runAll(const std::vector<Job>& jobs, const std::filesystem::path& directory) {
    std::atomic<size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto work = [&] {
        // Each fetch of next hands out an index once, so no two workers take the same job. A
        // failed job is only recorded and the rest still run.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            if (!run(jobs[i], directory)) succeeded = false;
        }
    };
    // hardware_concurrency may return 0, hence the minimum of one worker.
    std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    // All workers must be joined before returning, since they use next, succeeded and jobs by
    // reference.
    for (std::thread& worker : workers) worker.join();
    return succeeded;
}

}  // namespace
}  // namespace sound

// Exits with 0 if every file was written, 1 if any job failed and 2 for wrong usage.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: build_sounds DIRECTORY\n";
        return 2;
    }
    return sound::runAll(sound::allJobs(), argv[1]) ? 0 : 1;
}
