#pragma once
// A folder on a full file system, for the tests of the writers: a small
// tmpfs mounted on a temporary folder when the test may mount one (as
// root), else the process's file size limit (RLIMIT_FSIZE) of one byte, so
// that a write past the first byte of any file fails with EFBIG. A test
// puts its previous files in place first, then calls fill(); the
// destructor lifts the limit and unmounts.
#include <QString>
#include <QTemporaryDir>
#include <sys/resource.h>

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    QString path() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // From now on nothing more fits.
    void fill();

    // The system's error number a write then fails with: ENOSPC, EFBIG.
    int writeError() const;
    // What stands for the full disk, for the test's messages.
    const char* how() const { return mounted_ ? "a full tmpfs" : "RLIMIT_FSIZE of 1 byte"; }

private:
    void restoreLimit();

    QTemporaryDir dir_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit savedLimit_{};
    void (*savedSignal_)(int) = nullptr;
};
