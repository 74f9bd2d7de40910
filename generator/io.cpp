/*
 * Wraps POSIX descriptors for the generator: it names and formats system error numbers, writes
 * whole buffers and creates the output file. IoError carries errno, or 0 for a zero-byte write,
 * and renders it in two ways, both built from error_kind and the strerror_r text. Called first,
 * fill_closed_standard_descriptors stops later files from taking 0, 1 or 2, and create_file still
 * moves its file above 2 when one of them stayed closed.
 */
#include "io.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace generator {

// EPERM and EACCES share PermissionDenied; any number not listed, 0 included, yields
// Uncategorized.
std::string_view error_kind(int code) {
    switch (code) {
        case ENOENT: return "NotFound";
        case EPERM:
        case EACCES: return "PermissionDenied";
        case EEXIST: return "AlreadyExists";
        case EINTR: return "Interrupted";
        case EINVAL: return "InvalidInput";
        case EISDIR: return "IsADirectory";
        case ENOTDIR: return "NotADirectory";
        case ENOSPC: return "StorageFull";
        case EFBIG: return "FileTooLarge";
        case EPIPE: return "BrokenPipe";
        case EROFS: return "ReadOnlyFilesystem";
        case ENAMETOOLONG: return "InvalidFilename";
        case ELOOP: return "FilesystemLoop";
        case EAGAIN: return "WouldBlock";
        case EBUSY: return "ResourceBusy";
        case ETXTBSY: return "ExecutableFileBusy";
        case EDQUOT: return "QuotaExceeded";
        case ENOMEM: return "OutOfMemory";
        case ENOSYS: return "Unsupported";
        case ETIMEDOUT: return "TimedOut";
        case ECONNRESET: return "ConnectionReset";
        case ENOTCONN: return "NotConnected";
        case ESPIPE: return "NotSeekable";
        case EMLINK: return "TooManyLinks";
        case ESTALE: return "StaleNetworkFileHandle";
        case EXDEV: return "CrossesDevices";
        case EDEADLK: return "Deadlock";
        case ENOTEMPTY: return "DirectoryNotEmpty";
        case E2BIG: return "ArgumentListTooLong";
        case EINPROGRESS: return "InProgress";
        case ECONNREFUSED: return "ConnectionRefused";
        case ECONNABORTED: return "ConnectionAborted";
        case EADDRINUSE: return "AddrInUse";
        case EADDRNOTAVAIL: return "AddrNotAvailable";
        case ENETDOWN: return "NetworkDown";
        case ENETUNREACH: return "NetworkUnreachable";
        case EHOSTUNREACH: return "HostUnreachable";
        default: return "Uncategorized";
    }
}

namespace {

// The returned char pointer is copied into the std::string before buf goes out of scope.
std::string system_text(int code) {
    char buf[256];
    // The GNU strerror_r returns the text, which need not be in buf.
    return strerror_r(code, buf, sizeof buf);
}

}  // namespace

// Code 0 has no system text, so both renderings give it fixed WriteZero wording instead of looking
// it up.
std::string IoError::diagnostic() const {
    if (code == 0) return R"(Error { kind: WriteZero, message: "failed to write whole buffer" })";
    return "Os { code: " + std::to_string(code) + ", kind: " + std::string(error_kind(code)) +
           ", message: \"" + system_text(code) + "\" }";
}

std::string IoError::message() const {
    if (code == 0) return "failed to write whole buffer";
    return system_text(code) + " (os error " + std::to_string(code) + ")";
}

// A short write loops on the rest: if write takes 4 of 10 bytes, the next call gets the remaining
// 6. errno is read right after the failed call, before anything else can change it.
std::optional<IoError> write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return IoError{errno};
        }
        // A zero-byte return would otherwise repeat forever, so it ends the loop as code 0.
        if (written == 0) return IoError{0};
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

FileHandle::~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
}

// On failure the error receives errno and the handle holds -1, which its destructor leaves alone;
// mode 0666 is further reduced by the process umask.
FileHandle create_file(const std::string& path, std::optional<IoError>& error) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = IoError{errno};
        return FileHandle(-1);
    }
    // A standard descriptor that is closed (and could not be given /dev/null)
    // would be taken by the file, and what is printed there would land in the
    // document. The file moves above them; the standard one is closed again.
    if (fd <= 2) {
        // F_DUPFD_CLOEXEC takes the lowest free number of 3 or above and keeps close-on-exec.
        const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        // Saved before close, which may overwrite errno.
        const int saved = errno;
        ::close(fd);
        if (moved < 0) {
            error = IoError{saved};
            return FileHandle(-1);
        }
        fd = moved;
    }
    return FileHandle(fd);
}

void fill_closed_standard_descriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        // Only a descriptor that fcntl rejects with EBADF is filled; success or any other error
        // leaves it as it is.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        // open takes the lowest free number, which is this one; anything
        // else would be a descriptor to give back.
        if (opened >= 0 && opened != fd) ::close(opened);
    }
}

}  // namespace generator
