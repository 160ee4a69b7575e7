#pragma once
// Reading members of a .zip archive with libzip, loaded at the first archive
// (tools/hy3/ZipLibrary.h). A member is read with a bound on the bytes it
// inflates to, whatever its entry declares, so that a small archive cannot
// make the reader take all memory.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class ZipArchive {
public:
    // Opens the archive for reading; one that is not a plain file, not a
    // readable zip archive or holds two members of one name is refused
    // (GtfsError naming path), and so is every archive when libzip cannot
    // be loaded.
    explicit ZipArchive(const QString& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // The names of every member, in the archive's order.
    QStringList names() const;

    // True when the archive holds a member of exactly this name.
    bool has(const QString& name) const;

    // The member's bytes. A member that inflates to more than limit bytes,
    // one that is damaged (its data do not inflate or fail their check sum)
    // or encrypted is refused (GtfsError naming the archive and member).
    QByteArray read(const QString& name, qint64 limit) const;

private:
    struct Handle;
    [[noreturn]] void refuseDuplicate() const;
    QString path_;
    std::unique_ptr<Handle> zip_;
};
