#pragma once
// The visual style of the program's windows.

namespace platform {

// 0 none, 1 blue, 2 green, 3 silver.
class Appearance {
public:
    virtual ~Appearance() = default;
    virtual void setVisualStyle(int style) = 0;
    virtual int visualStyle() const = 0;
};

}  // namespace platform
