#pragma once

#include <QString>

// Why a file cannot be read or written, in words for the user (German,
// context "FileReasons"): the one source of these reasons for the window's
// messages and vemo-cli's. The reasons about a file's content (not a vemo
// file, incomplete, too many fields) are the reader's (arrangementfile.h).
namespace FileReasons {

// What the system's error number means for a file being read or written.
// ENOENT reads "nicht vorhanden" when reading and names the missing folder
// when writing, where the target itself need not exist.
enum class Access { Reading, Writing };
QString ofSystemError(int error, Access access);

// Why the named file cannot be opened for reading as a regular file; empty
// when it can. Names what the path is when it is no file (a folder, a
// pipe, ...) and the real reason of a failing look-up (a loop of links).
QString whyNotReadable(const QString &path);
// The same for a name in the system's own bytes.
QString whyNotReadableNative(const QByteArray &nativePath);

// The reasons for what a path is, when it is no regular file.
QString isFolder();
QString isSocket();
QString isNoRegularFile();
// A chosen name whose text fits several of its folder's entries, which
// differ only in bytes that are no valid text (NativeNames::lookUpChosen).
QString severalEntries();
// A pipe that nobody reads: writing would wait for ever.
QString pipeWithoutReader();

} // namespace FileReasons
