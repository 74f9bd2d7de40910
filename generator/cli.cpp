#include "cli.hpp"

#include <cerrno>
#include <csignal>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document.hpp"
#include "io.hpp"
#include "openapi/writers.hpp"
#include "unicode.hpp"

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
