#pragma once
// A folder no file can be made in, root included, for as long as the object lives.

#include <QString>

namespace testing_support {

// Its mode where that is enough, else a read-only bind mount, else the immutable
// attribute; readOnly() says whether one of them took.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool readOnly() const;

private:
    QString path_;
    bool mounted_ = false;
    bool immutable_ = false;
};

}  // namespace testing_support
