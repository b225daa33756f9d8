// The base of the singletons that the loading thread sets up through a member function.
#pragma once

namespace kx {

class DescBaselib {
public:
    virtual ~DescBaselib() = default;
    virtual void initialize() {}
};

}  // namespace kx
