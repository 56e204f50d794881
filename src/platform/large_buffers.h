#pragma once
// Large buffers, as the C library hands them out and takes them back.

#include <QByteArray>

namespace platform {

// While one is held, every buffer of a megabyte or more gets pages of its own:
// a buffer that grows all the time (a long text being filled in) has its pages
// moved, not copied into fresh ones, so its thread never stops for long. After
// the last one goes, buffers under 32 MB come from the shared heap again, where
// freed memory is reused at once. Any thread; they may overlap.
class GrowingBuffers {
public:
    GrowingBuffers();
    ~GrowingBuffers();
    GrowingBuffers(const GrowingBuffers&) = delete;
    GrowingBuffers& operator=(const GrowingBuffers&) = delete;
};

// Empties bytes. A large buffer no one else shares gives its pages back a few
// megabytes at a time first: freeing hundreds of megabytes at once keeps every
// other thread of the program from touching new memory meanwhile.
void releaseGradually(QByteArray& bytes);

}  // namespace platform
