#include "cli.hpp"

#include <unicase.h>
#include <unistr.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <source_location>
#include <vector>

#include "document.hpp"
#include "io.hpp"
#include "openapi/writers.hpp"

namespace generator {
namespace {

// A failure the run cannot go on from: the message line of the report and
// the place in the code where it happened.
struct Failure {
    std::string message;
    std::source_location where;
};

[[noreturn]] void fail(std::string message, std::source_location where = std::source_location::current()) {
    throw Failure{std::move(message), where};
}

// The source file relative to the project, as the report names it.
std::string_view project_path(std::string_view file) {
    const std::size_t at = file.rfind("/generator/");
    return at == std::string_view::npos ? file : file.substr(at + 1);
}

void print_to_stdout(std::string_view text) {
    if (std::optional<IoError> error = write_all(1, text)) {
        // Standard output that is no usable handle drops the text.
        if (error->code == EBADF) return;
        fail("failed printing to stdout: " + error->message());
    }
}

const uint8_t* bytes_of(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }

}  // namespace

std::string to_upper(std::string_view text) {
    // The empty language: the full mapping with the special casing that holds
    // in every language (no Turkish dotted I, no Lithuanian dot), chosen here
    // rather than looked up in the process's locale.
    constexpr const char* kNoLanguage = "";
    // Most texts fit the buffer on the stack; a longer result is allocated.
    uint8_t buffer[256];
    std::size_t length = sizeof buffer;
    uint8_t* const upper = u8_toupper(bytes_of(text), text.size(), kNoLanguage, nullptr, buffer, &length);
    // The mapping itself cannot fail: a null result means that the memory for
    // it ran out, which ends the run as running out of memory does elsewhere.
    if (upper == nullptr) throw std::bad_alloc();
    const std::unique_ptr<uint8_t, void (*)(void*)> allocated(upper == buffer ? nullptr : upper, std::free);
    return std::string(reinterpret_cast<const char*>(upper), length);
}

bool is_valid_utf8(std::string_view bytes) { return u8_check(bytes_of(bytes), bytes.size()) == nullptr; }

std::string quoted_argument(std::string_view bytes) {
    static constexpr char hex[] = "0123456789abcdef";
    static constexpr char upper_hex[] = "0123456789ABCDEF";
    const uint8_t* const s = bytes_of(bytes);
    std::string out = "\"";
    for (std::size_t i = 0; i < bytes.size();) {
        ucs4_t c;
        const int length = u8_mbtoucr(&c, s + i, bytes.size() - i);
        if (length <= 0) {
            // A byte that starts no well-formed character. Every byte of an
            // ill-formed sequence is written this way in turn: the bytes after
            // its first are continuation bytes, which start no character either.
            out += "\\x";
            out += upper_hex[s[i] >> 4];
            out += upper_hex[s[i] & 0xF];
            ++i;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\0': out += "\\0"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += "\\u{";
                    if (c >= 0x10) out += hex[c >> 4];
                    out += hex[c & 0xF];
                    out += '}';
                } else {
                    out.append(bytes.substr(i, static_cast<std::size_t>(length)));
                }
        }
        i += static_cast<std::size_t>(length);
    }
    out += '"';
    return out;
}

namespace {

// The program name as a word that a shell reads back unchanged, so that the
// backtrace hint can be pasted as it stands; a name that cannot stay on the
// hint's one line (or is no valid text) gives the plain program name.
std::string shell_word(std::string_view name) {
    if (name.empty() || !is_valid_utf8(name)) return "generator";
    bool plain = true;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return "generator";
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '/' || c == '.' || c == '_' || c == '-' || c == '+' || c == ',' || c == ':' ||
                          c == '@' || c == '%' || c == '=' || c >= 0x80;
        plain = plain && safe;
    }
    if (plain) return std::string(name);
    std::string quoted = "'";
    for (const char c : name) {
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    return quoted + "'";
}

int generate(int argc, char** argv) {
    // 1. Every argument, the ignored ones included, must be valid Unicode.
    std::vector<std::string> args;
    args.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) {
        std::string_view arg(argv[i]);
        if (!is_valid_utf8(arg))
            fail("command-line argument " + std::to_string(i) + " is not valid Unicode: " + quoted_argument(arg));
        args.emplace_back(arg);
    }

    // 2. The format text.
    const std::string format = args.size() > 1 ? args[1] : "json";

    // 3. The document is built on every run, before the format is looked at.
    const openapi::Document document = developer_api::build_document();

    // 4. The whole text is complete before anything is written out.
    std::string text;
    text.reserve(developer_api::kDocumentTextCapacity);
    if (format == "yaml")
        openapi::write_yaml(document, text);
    else
        openapi::write_json(document, text);

    if (args.size() > 2) {
        // 5. Write the file, then the success line, then close the file.
        const std::string& path = args[2];
        std::optional<IoError> error;
        FileHandle file = create_file(path, error);
        if (error) fail("Unable to create file: " + error->diagnostic());
        if ((error = write_all(file.fd(), text))) fail("Unable to write data: " + error->diagnostic());
        print_to_stdout("OpenAPI " + to_upper(format) + " written to " + path + "\n");
    } else {
        // 6. Standard output, with one line feed after the text.
        text += '\n';
        print_to_stdout(text);
    }
    return 0;
}

}  // namespace

int run(int argc, char** argv) {
    fill_closed_standard_descriptors();
    // A closed pipe or a file-size limit is reported as a failed write
    // instead of ending the process by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return generate(argc, argv);
    } catch (const Failure& failure) {
        const std::string program = shell_word(argc > 0 ? argv[0] : "");
        const std::string report =
            "\nthread 'main' panicked at " + std::string(project_path(failure.where.file_name())) + ":" +
            std::to_string(failure.where.line()) + ":" + std::to_string(failure.where.column()) + ":\n" +
            failure.message + "\n" +
            "note: run `gdb -batch -ex 'catch throw' -ex run -ex bt --args " + program +
            " ARGUMENTS` to display a backtrace of the failed step\n";
        (void)write_all(2, report);
        return 101;
    }
}

}  // namespace generator
