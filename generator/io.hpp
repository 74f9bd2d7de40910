// Thin layer over the operating system's file descriptors: whole-buffer
// writes and the two ways an I/O error is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace generator {

struct IoError {
    // The system error number, or 0 for a write that reported 0 bytes.
    int code = 0;

    // Os { code: 2, kind: NotFound, message: "No such file or directory" }
    // Error { kind: WriteZero, message: "failed to write whole buffer" }
    std::string diagnostic() const;
    // No space left on device (os error 28)
    std::string message() const;
};

// The name of the error kind of a system error number, such as NotFound.
std::string_view error_kind(int code);

// Writes every byte, repeating a write that was interrupted; a write that
// reports 0 bytes is the WriteZero error.
std::optional<IoError> write_all(int fd, std::string_view data);

// An open file descriptor, closed when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();
    int fd() const { return fd_; }

private:
    int fd_;
};

// Creates the file, or truncates an existing one in place (its inode, mode
// and owner stay), for writing. The file never takes one of the standard
// descriptors 0, 1 and 2, even when they are closed.
FileHandle create_file(const std::string& path, std::optional<IoError>& error);

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is not
// open, so that no file opened later takes its number. Where /dev/null is out
// of reach the descriptor stays closed (create_file keeps clear of it).
void fill_closed_standard_descriptors();

}  // namespace generator
