#pragma once

#include "core/Nodes.h"

namespace ghast {

/// The cabinet at the end of rob mode's street, where the hero takes a bag. Its x is its left edge.
class Medicine : public Node {
public:
    static std::unique_ptr<Medicine> createMedicine() { return std::make_unique<Medicine>(); }
    Medicine();

private:
    void update(float);
};

}  // namespace ghast
