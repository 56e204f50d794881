#pragma once
// Real limits for tests: a tiny disk, a file-size limit, an address-space limit.

#include <QString>
#include <functional>

namespace testing_support {

// A small tmpfs mounted on a folder while the object lives. Mounting needs the
// right to mount; mounted() says whether it worked here.
class SmallDisk {
public:
    SmallDisk(const QString& folder, int kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Takes all the space left with a filler file; true when the disk is full.
    bool fill();
    // Removes the filler again.
    void makeRoom();

private:
    QString folder_;
    bool mounted_ = false;
};

// For this process and what it starts: files cannot grow past `bytes`. A write
// past it fails with EFBIG where the signal is ignored (ignoreSignal), else the
// kernel's SIGXFSZ ends a process that does not ignore it itself.
void limitFileSize(long bytes, bool ignoreSignal);
// Lets another process's files grow again, as far as its hard limit allows.
bool liftFileSizeLimit(qint64 processId);

// The address space a process takes now (VmSize), in bytes; -1 when unknown.
// Process 0 is this one.
qint64 addressSpace(qint64 processId = 0);
// The memory a process holds now (VmRSS), in bytes; -1 when unknown. Process 0 is
// this one.
qint64 residentMemory(qint64 processId = 0);
// A process (0: this one) can take no more address space than `bytes`.
bool limitAddressSpace(qint64 processId, qint64 bytes);

// Runs body in a forked child; its result is the child's exit code (-1 when the
// child did not exit normally).
int runInChild(const std::function<int()>& body);

}  // namespace testing_support
