// The command line, run as a separate process in a temporary folder: what it
// leaves on standard output and standard error, its exit status and the bytes
// of the files it writes, also in hostile surroundings (closed or broken
// standard output, a full device, missing or read-only places, a file-size
// limit). Unit tests of the helpers behind it follow at the end.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wctype.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "io.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// Running the generator

// An open descriptor of the test process, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() { reset(); }
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

Descriptor checked(int fd, const char* what) {
    if (fd < 0) throw std::system_error(errno, std::generic_category(), what);
    return Descriptor(fd);
}

struct Pipe {
    Descriptor read;
    Descriptor write;
};

Pipe make_pipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
    return {Descriptor(fds[0]), Descriptor(fds[1])};
}

// What the generator finds as its standard output.
enum class StdoutKind {
    Captured,    // a pipe that the test reads
    Closed,      // descriptor 1 not open at all
    BrokenPipe,  // a pipe whose reading end is already closed
    FullDevice,  // /dev/full
};

struct Invocation {
    std::vector<std::string> args{};  // after the program name
    std::string program_name = GENERATOR_EXECUTABLE;
    StdoutKind stdout_kind = StdoutKind::Captured;
    std::optional<rlim_t> file_size_limit{};
    std::optional<rlim_t> address_space_limit{};
    // The whole environment of the run; absent: the test's own.
    std::optional<std::vector<std::string>> environment{};
    // Run as the unprivileged user "nobody" when the tests run as root, so
    // that missing write permission really stops the generator.
    bool unprivileged = false;
};

struct Outcome {
    std::optional<int> exit_status;  // absent when ended by a signal
    int signal = 0;
    bool timed_out = false;
    std::string out;
    std::string err;
};

constexpr uid_t nobody = 65534;
constexpr int child_timeout_ms = 60'000;

// Reports a failed set-up step of the child on its standard error and ends it.
[[noreturn]] void child_fail(const char* step) {
    const int saved = errno;
    const char* text = std::strerror(saved);
    (void)!::write(2, "test child: ", 12);
    (void)!::write(2, step, std::strlen(step));
    (void)!::write(2, ": ", 2);
    (void)!::write(2, text, std::strlen(text));
    (void)!::write(2, "\n", 1);
    ::_exit(127);
}

// Runs the built generator with `folder` as its working folder and returns
// what it printed and how it ended. Standard input is /dev/null; standard
// error is always captured.
Outcome run_generator(const fs::path& folder, const Invocation& invocation) {
    std::vector<std::string> words{invocation.program_name};
    words.insert(words.end(), invocation.args.begin(), invocation.args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = invocation.environment.value_or(std::vector<std::string>{});
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    char** const environment = invocation.environment ? envp.data() : environ;
    const std::string folder_text = folder.string();

    // The executable is opened here, so that the child finds it even after
    // giving up its privileges, wherever the build folder lies.
    const Descriptor program = checked(::open(GENERATOR_EXECUTABLE, O_RDONLY | O_CLOEXEC), "open generator");
    const Descriptor null_input = checked(::open("/dev/null", O_RDONLY | O_CLOEXEC), "open /dev/null");
    Pipe err = make_pipe();
    Descriptor out_read;
    Descriptor child_stdout;
    switch (invocation.stdout_kind) {
        case StdoutKind::Captured: {
            Pipe out = make_pipe();
            out_read = std::move(out.read);
            child_stdout = std::move(out.write);
            break;
        }
        case StdoutKind::Closed: break;
        case StdoutKind::BrokenPipe: {
            Pipe out = make_pipe();
            child_stdout = std::move(out.write);
            break;  // the reading end closes here: nobody will ever read
        }
        case StdoutKind::FullDevice:
            child_stdout = checked(::open("/dev/full", O_WRONLY | O_CLOEXEC), "open /dev/full");
            break;
    }

    const pid_t pid = ::fork();
    if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (pid == 0) {
        // Only async-signal-safe calls from here to the exec. The signal
        // set-up is the default one, so that the generator has to protect
        // itself from SIGPIPE and SIGXFSZ.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        ::signal(SIGXFSZ, SIG_DFL);
        if (::dup2(err.write.get(), 2) < 0) ::_exit(127);
        if (::dup2(null_input.get(), 0) < 0) child_fail("standard input");
        if (child_stdout.get() >= 0) {
            if (::dup2(child_stdout.get(), 1) < 0) child_fail("standard output");
        } else {
            ::close(1);
        }
        if (::chdir(folder_text.c_str()) != 0) child_fail("chdir");
        if (invocation.file_size_limit) {
            const rlimit limit{*invocation.file_size_limit, *invocation.file_size_limit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) child_fail("setrlimit");
        }
        if (invocation.address_space_limit) {
            const rlimit limit{*invocation.address_space_limit, *invocation.address_space_limit};
            if (::setrlimit(RLIMIT_AS, &limit) != 0) child_fail("setrlimit");
        }
        if (invocation.unprivileged && ::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                child_fail("dropping privileges");
        }
        ::fexecve(program.get(), argv.data(), environment);
        child_fail("exec");
    }

    child_stdout.reset();
    err.write.reset();

    Outcome outcome;
    struct Stream {
        Descriptor* fd;
        std::string* text;
    };
    Stream streams[] = {{&out_read, &outcome.out}, {&err.read, &outcome.err}};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(child_timeout_ms);
    for (;;) {
        pollfd polled[2];
        Stream* owner[2];
        nfds_t count = 0;
        for (Stream& stream : streams) {
            if (stream.fd->get() < 0) continue;
            polled[count] = {stream.fd->get(), POLLIN, 0};
            owner[count++] = &stream;
        }
        if (count == 0) break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const int ready = ::poll(polled, count, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) throw std::system_error(errno, std::generic_category(), "poll");
        if (ready == 0) {
            outcome.timed_out = true;
            ::kill(pid, SIGKILL);
            break;
        }
        for (nfds_t i = 0; i < count; ++i) {
            if (polled[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t got = ::read(polled[i].fd, buffer, sizeof buffer);
            if (got > 0)
                owner[i]->text->append(buffer, static_cast<std::size_t>(got));
            else if (got == 0 || errno != EINTR)
                owner[i]->fd->reset();
        }
    }

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "waitpid");
    }
    if (WIFEXITED(status)) outcome.exit_status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    return outcome;
}

// A fresh folder under the system's temporary folder, removed afterwards.
// Open to everybody, so that an unprivileged child can work in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "generator-cli-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        path_ = pattern;
        fs::permissions(path_, fs::perms(0755));
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));  // an unterminated last line
    return lines;
}

// ---------------------------------------------------------------------------
// What the output must look like

enum class Form { Json, Yaml };

constexpr std::string_view json_start = "{\n  \"openapi\": \"3.1.0\",";
constexpr std::string_view yaml_start = "openapi: 3.1.0\n";

// Only the frame of the text is checked: its content grows elsewhere.
void expect_text_of_form(const std::string& text, Form form) {
    if (form == Form::Json) {
        EXPECT_TRUE(text.starts_with(json_start)) << "JSON text begins: " << text.substr(0, 60);
        EXPECT_TRUE(text.ends_with("}")) << "the JSON text has no final line end";
    } else {
        EXPECT_TRUE(text.starts_with(yaml_start)) << "YAML text begins: " << text.substr(0, 60);
        EXPECT_TRUE(text.ends_with("\n") && !text.ends_with("\n\n")) << "the YAML text ends with exactly one line feed";
    }
}

// The text that standard output carries for the form, without the line feed
// printed after it; the same bytes must land in a file.
const std::string& reference_text(Form form) {
    static const std::array<std::string, 2> texts = [] {
        std::array<std::string, 2> result;
        for (const Form f : {Form::Json, Form::Yaml}) {
            TempFolder folder;
            Invocation invocation;
            if (f == Form::Yaml) invocation.args = {"yaml"};
            const Outcome outcome = run_generator(folder.path(), invocation);
            EXPECT_EQ(outcome.exit_status, 0) << outcome.err;
            std::string& text = result[f == Form::Yaml];
            text = outcome.out;
            if (text.ends_with("\n")) text.pop_back();
        }
        return result;
    }();
    return texts[form == Form::Yaml];
}

// Checks the failure report on standard error and the exit status, and
// returns the report's message line.
std::string expect_failure_report(const Outcome& outcome) {
    EXPECT_EQ(outcome.signal, 0) << "ended by signal " << outcome.signal;
    EXPECT_EQ(outcome.exit_status, 101);
    EXPECT_TRUE(outcome.err.ends_with("\n")) << outcome.err;
    const std::vector<std::string> lines = split_lines(outcome.err);
    if (lines.size() != 4) {
        ADD_FAILURE() << "the report has " << lines.size() << " lines instead of 4:\n" << outcome.err;
        return lines.size() > 2 ? lines[2] : "";
    }
    static const std::regex location(R"(^thread 'main'.* \S+:[0-9]+:[0-9]+:$)");
    EXPECT_EQ(lines[0], "");
    EXPECT_TRUE(std::regex_match(lines[1], location)) << lines[1];
    EXPECT_NE(lines[3].find("backtrace"), std::string::npos) << lines[3];
    return lines[2];
}

// ---------------------------------------------------------------------------
// Command-line tests

class Cli : public testing::Test {
protected:
    Outcome run(const Invocation& invocation) const { return run_generator(folder_.path(), invocation); }
    fs::path path(const std::string& name) const { return folder_.path() / name; }
    std::string read(const std::string& name) const { return read_file(path(name)); }

    // The names in the working folder, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder_;
};

struct SuccessCase {
    const char* name;
    std::vector<std::string> args;
    Form form;
    const char* file;          // nullptr: the text goes to standard output
    const char* success_line;  // with its line feed
};

void PrintTo(const SuccessCase& c, std::ostream* os) { *os << c.name; }

class CliSuccess : public Cli, public testing::WithParamInterface<SuccessCase> {};

TEST_P(CliSuccess, WritesTheChosenFormToTheChosenPlace) {
    const SuccessCase& c = GetParam();
    const Outcome outcome = run({.args = c.args});
    EXPECT_EQ(outcome.exit_status, 0);
    EXPECT_EQ(outcome.signal, 0);
    EXPECT_EQ(outcome.err, "");

    std::string text;
    if (c.file == nullptr) {
        ASSERT_TRUE(outcome.out.ends_with("\n"));
        text = outcome.out.substr(0, outcome.out.size() - 1);
        EXPECT_EQ(entries(), std::vector<std::string>{});
    } else {
        EXPECT_EQ(outcome.out, c.success_line);
        EXPECT_EQ(entries(), std::vector<std::string>{c.file});
        text = read(c.file);
    }
    expect_text_of_form(text, c.form);
    EXPECT_TRUE(text == reference_text(c.form)) << "the text differs from the one on standard output";
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliSuccess,
    testing::Values(
        SuccessCase{"NoArguments", {}, Form::Json, nullptr, nullptr},
        SuccessCase{"Yaml", {"yaml"}, Form::Yaml, nullptr, nullptr},
        SuccessCase{"CapitalisedYamlToStandardOutput", {"Yaml"}, Form::Json, nullptr, nullptr},
        SuccessCase{"EmptyFormatToStandardOutput", {""}, Form::Json, nullptr, nullptr},
        SuccessCase{"JsonToFile", {"json", "out.json"}, Form::Json, "out.json", "OpenAPI JSON written to out.json\n"},
        SuccessCase{"YamlToFile", {"yaml", "api.yaml"}, Form::Yaml, "api.yaml", "OpenAPI YAML written to api.yaml\n"},
        SuccessCase{"UpperCaseYamlSelectsJson", {"YAML", "out.json"}, Form::Json, "out.json",
                    "OpenAPI YAML written to out.json\n"},
        SuccessCase{"YmlSelectsJson", {"yml", "out.yml"}, Form::Json, "out.yml", "OpenAPI YML written to out.yml\n"},
        SuccessCase{"YamlWithTrailingSpaceSelectsJson", {"yaml ", "p"}, Form::Json, "p",
                    "OpenAPI YAML  written to p\n"},
        SuccessCase{"Xml", {"xml", "out.txt"}, Form::Json, "out.txt", "OpenAPI XML written to out.txt\n"},
        SuccessCase{"EmptyFormat", {"", "p"}, Form::Json, "p", "OpenAPI  written to p\n"},
        SuccessCase{"SharpS", {"straße", "p"}, Form::Json, "p", "OpenAPI STRASSE written to p\n"},
        SuccessCase{"PathUsedUnchanged", {"json", "données.json"}, Form::Json, "données.json",
                    "OpenAPI JSON written to données.json\n"},
        SuccessCase{"FurtherArgumentsIgnored", {"yaml", "api.yaml", "third", "fourth"}, Form::Yaml, "api.yaml",
                    "OpenAPI YAML written to api.yaml\n"}),
    [](const testing::TestParamInfo<SuccessCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Locales with language-specific case rules

// The word between single quotes, as one word for the shell.
std::string shell_quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) {
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    return quoted + "'";
}

// Why the locale `name`, looked up with `folder` as LOCPATH as a run looks it
// up, cannot be the locale of a run; empty if it can. The Turkish one must
// upper-case i as Turkish does, to U+0130. Looked up in a child process, so
// that the test's own environment stays as it is.
std::string locale_problem(const fs::path& folder, const std::string& name) {
    enum : int { usable, not_loaded, not_utf8, not_turkish };
    const bool turkish = name.starts_with("tr_");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (pid == 0) {
        if (::setenv("LOCPATH", folder.c_str(), 1) != 0) ::_exit(not_loaded);
        const locale_t locale = ::newlocale(LC_ALL_MASK, name.c_str(), nullptr);
        if (locale == nullptr) ::_exit(not_loaded);
        if (std::string_view(::nl_langinfo_l(CODESET, locale)) != "UTF-8") ::_exit(not_utf8);
        ::_exit(turkish && ::towupper_l(L'i', locale) != 0x130 ? not_turkish : usable);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "waitpid");
    }
    switch (WIFEXITED(status) ? WEXITSTATUS(status) : -1) {
        case usable: return "";
        case not_loaded: return name + " does not load";
        case not_utf8: return name + " has another character set than UTF-8";
        case not_turkish: return name + " does not upper-case i to U+0130";
        default: return "the check of " + name + " failed";
    }
}

// The Turkish and Lithuanian locales, built with localedef from the system's
// locale sources (Debian's package "locales") into a folder of their own, for
// LOCPATH: a machine need not have them installed. Built once for the test
// process, both at the same time.
class BuiltLocales {
public:
    static const BuiltLocales& get() {
        static const BuiltLocales built;
        return built;
    }
    const fs::path& folder() const { return folder_.path(); }
    // Why they cannot be used; empty if they can.
    const std::string& problem() const { return problem_; }

private:
    BuiltLocales() {
        struct Build {
            std::string name;
            std::string command;
            FILE* output;
        };
        std::vector<Build> builds;
        for (const std::string source : {"tr_TR", "lt_LT"}) {
            const std::string name = source + ".UTF-8";
            std::string command = "localedef -i " + source + " -f UTF-8 " + shell_quoted((folder() / name).string());
            FILE* const output = ::popen((command + " 2>&1").c_str(), "re");
            if (output == nullptr) throw std::system_error(errno, std::generic_category(), "popen");
            builds.push_back({name, std::move(command), output});
        }
        for (const Build& build : builds) {
            std::string printed;
            char buffer[4096];
            for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, build.output)) > 0;)
                printed.append(buffer, got);
            const int status = ::pclose(build.output);
            if (!problem_.empty()) continue;
            const std::string problem = locale_problem(folder(), build.name);
            if (problem.empty()) continue;
            while (printed.ends_with('\n')) printed.pop_back();
            problem_ = "`" + build.command + "` ended with status " +
                       (status != -1 && WIFEXITED(status) ? std::to_string(WEXITSTATUS(status)) : "unknown") +
                       " and left no usable locale (" + problem + ")" +
                       (printed.empty() ? "" : "; it printed: " + printed);
        }
    }

    TempFolder folder_;
    std::string problem_;
};

// The success line follows no locale: language-specific case rules
// (Turkish, Lithuanian) named by the locale variables are not applied. The
// locales are there for the run, so that a run that read them would show it.
TEST_F(Cli, SuccessLineIsTheSameInEveryLocale) {
    const BuiltLocales& locales = BuiltLocales::get();
    if (!locales.problem().empty()) GTEST_SKIP() << "no Turkish and Lithuanian locales: " << locales.problem();
    const std::string locpath = "LOCPATH=" + locales.folder().string();
    const std::vector<std::vector<std::string>> environments = {
        {},
        {"LANG=tr_TR.UTF-8", locpath},
        {"LC_ALL=tr_TR.UTF-8", "LC_CTYPE=tr_TR.UTF-8", "LANGUAGE=tr", locpath},
        {"LC_ALL=lt_LT.UTF-8", locpath},
        {"LC_ALL=C", locpath},
    };
    for (const std::vector<std::string>& environment : environments) {
        const Outcome outcome = run({.args = {"istanbul i\u0307", "p"}, .environment = environment});
        EXPECT_EQ(outcome.exit_status, 0);
        EXPECT_EQ(outcome.out, "OpenAPI ISTANBUL I\u0307 written to p\n")
            << (environment.empty() ? "no variables" : environment.front());
    }
}

TEST_F(Cli, TruncatesAnExistingLongerFileInPlace) {
    const std::string& json = reference_text(Form::Json);
    write_file(path("out.json"), std::string(json.size() + 4096, 'x'));
    fs::permissions(path("out.json"), fs::perms(0640));
    struct stat before {};
    ASSERT_EQ(::stat(path("out.json").c_str(), &before), 0);

    const Outcome outcome = run({.args = {"json", "out.json"}});
    EXPECT_EQ(outcome.exit_status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out, "OpenAPI JSON written to out.json\n");

    struct stat after {};
    ASSERT_EQ(::stat(path("out.json").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(static_cast<std::size_t>(after.st_size), json.size());
    EXPECT_TRUE(read("out.json") == json) << "old bytes remain after the new text";
}

TEST_F(Cli, ClosedStandardOutputDropsTheDocument) {
    const Outcome outcome = run({.stdout_kind = StdoutKind::Closed});
    EXPECT_EQ(outcome.exit_status, 0);
    EXPECT_EQ(outcome.signal, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(entries(), std::vector<std::string>{});
}

TEST_F(Cli, ClosedStandardOutputNeverSendsTheSuccessLineIntoTheFile) {
    const Outcome outcome = run({.args = {"yaml", "api.yaml"}, .stdout_kind = StdoutKind::Closed});
    EXPECT_EQ(outcome.exit_status, 0);
    EXPECT_EQ(outcome.signal, 0);
    EXPECT_EQ(outcome.err, "");
    const std::string text = read("api.yaml");
    EXPECT_EQ(text.find("OpenAPI YAML written to"), std::string::npos);
    EXPECT_TRUE(text == reference_text(Form::Yaml));
}

// Out of memory at any step (the upper-casing of a long FORMAT for the
// success line included), a run fails; it never reports success with a wrong
// line. The limits rise from 1 MiB until 1 MiB of them in a row let the run
// succeed, whatever the size of the executable.
TEST_F(Cli, UnderEveryAddressSpaceLimitARunFailsOrWritesEverything) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any of these limits";
#endif
    const std::string format(131'071, 'b');  // the longest argument the system passes on
    const std::string line = "OpenAPI " + std::string(format.size(), 'B') + " written to o.json\n";
    constexpr rlim_t step = 16 * 1024;
    constexpr rlim_t enough = 1024 * 1024;
    int failures = 0;
    rlim_t limit = 1024 * 1024;
    for (rlim_t successes_in_a_row = 0; successes_in_a_row < enough; limit += step) {
        ASSERT_LT(limit, rlim_t{256} << 20) << "no limit under 256 MiB lets the run succeed";
        const Outcome outcome = run({.args = {format, "o.json"}, .address_space_limit = limit});
        if (outcome.exit_status == 0) {
            ASSERT_TRUE(outcome.out == line)
                << "under " << limit / 1024 << " KiB the line begins: " << outcome.out.substr(0, 40);
            ASSERT_TRUE(read("o.json") == reference_text(Form::Json)) << "under " << limit / 1024 << " KiB";
            successes_in_a_row += step;
        } else {
            ASSERT_EQ(outcome.out, "") << "under " << limit / 1024 << " KiB";
            ++failures;
            successes_in_a_row = 0;
        }
        fs::remove(path("o.json"));
    }
    EXPECT_GT(failures, 0) << "the smallest limit already let the run succeed";
}

// With standard output closed and /dev/null out of reach (a fresh /dev in a
// mount namespace of its own), the output file must not take descriptor 1:
// the success line would be appended to the document.
TEST_F(Cli, ClosedStandardOutputWithoutDevNullKeepsTheLineOutOfTheFile) {
    if (std::system("unshare -Urm sh -c 'mount -t tmpfs tmpfs /dev' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no user and mount namespace can be made here";
    const std::string command = "unshare -Urm sh -c 'mount -t tmpfs tmpfs /dev && exec \"$0\" json \"$1\" >&-' '" +
                                std::string(GENERATOR_EXECUTABLE) + "' '" + path("o.json").string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string text = read("o.json");
    EXPECT_TRUE(text == reference_text(Form::Json))
        << "the file ends: " << text.substr(text.size() - std::min<std::size_t>(text.size(), 64));
}

struct FailureCase {
    const char* name;
    std::function<void(const fs::path& folder)> prepare;
    Invocation invocation;
    const char* message_line;
    // Checks the working folder afterwards.
    std::function<void(const fs::path& folder)> check;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class CliFailure : public Cli, public testing::WithParamInterface<FailureCase> {};

TEST_P(CliFailure, ReportsTheFailedStepAndKeepsWhatWasWritten) {
    const FailureCase& c = GetParam();
    if (c.prepare) c.prepare(folder_.path());
    const Outcome outcome = run(c.invocation);
    EXPECT_FALSE(outcome.timed_out);
    EXPECT_EQ(outcome.out, "") << "nothing goes to standard output after a failure";
    EXPECT_EQ(expect_failure_report(outcome), c.message_line);
    c.check(folder_.path());
}

const char* const not_found =
    R"(Unable to create file: Os { code: 2, kind: NotFound, message: "No such file or directory" })";
const char* const permission_denied =
    R"(Unable to create file: Os { code: 13, kind: PermissionDenied, message: "Permission denied" })";
const char* const file_too_large =
    R"(Unable to write data: Os { code: 27, kind: FileTooLarge, message: "File too large" })";
const char* const device_full = "failed printing to stdout: No space left on device (os error 28)";
const char* const broken_pipe = "failed printing to stdout: Broken pipe (os error 32)";

void make_read_only_folder(const fs::path& folder) {
    fs::create_directory(folder / "locked");
    fs::permissions(folder / "locked", fs::perms(0555));
}

void make_read_only_file(const fs::path& folder) {
    write_file(folder / "locked.json", "old text\n");
    fs::permissions(folder / "locked.json", fs::perms(0444));
}

INSTANTIATE_TEST_SUITE_P(
    Surroundings, CliFailure,
    testing::Values(
        FailureCase{"MissingFolder", nullptr, {.args = {"json", "missing/out.json"}}, not_found,
                    [](const fs::path& folder) { EXPECT_FALSE(fs::exists(folder / "missing")); }},
        FailureCase{"PathIsAFolder", [](const fs::path& folder) { fs::create_directory(folder / "folder"); },
                    {.args = {"json", "folder"}},
                    R"(Unable to create file: Os { code: 21, kind: IsADirectory, message: "Is a directory" })",
                    [](const fs::path& folder) {
                        EXPECT_TRUE(fs::is_directory(folder / "folder"));
                        EXPECT_TRUE(fs::is_empty(folder / "folder"));
                    }},
        FailureCase{"ReadOnlyFile", make_read_only_file,
                    {.args = {"json", "locked.json"}, .unprivileged = true}, permission_denied,
                    [](const fs::path& folder) { EXPECT_EQ(read_file(folder / "locked.json"), "old text\n"); }},
        FailureCase{"ReadOnlyFolder", make_read_only_folder,
                    {.args = {"yaml", "locked/api.yaml"}, .unprivileged = true}, permission_denied,
                    [](const fs::path& folder) { EXPECT_TRUE(fs::is_empty(folder / "locked")); }},
        FailureCase{"FileSizeLimitJson", nullptr, {.args = {"json", "out.json"}, .file_size_limit = 10},
                    file_too_large,
                    [](const fs::path& folder) { EXPECT_EQ(read_file(folder / "out.json"), "{\n  \"opena"); }},
        FailureCase{"FileSizeLimitYaml", nullptr, {.args = {"yaml", "api.yaml"}, .file_size_limit = 10},
                    file_too_large,
                    [](const fs::path& folder) { EXPECT_EQ(read_file(folder / "api.yaml"), "openapi: 3"); }},
        FailureCase{"FullDevice", nullptr, {.stdout_kind = StdoutKind::FullDevice}, device_full,
                    [](const fs::path& folder) { EXPECT_TRUE(fs::is_empty(folder)); }},
        FailureCase{"FullDeviceAfterTheFile", nullptr,
                    {.args = {"yaml", "api.yaml"}, .stdout_kind = StdoutKind::FullDevice}, device_full,
                    [](const fs::path& folder) {
                        EXPECT_TRUE(read_file(folder / "api.yaml") == reference_text(Form::Yaml));
                    }},
        FailureCase{"BrokenPipe", nullptr, {.stdout_kind = StdoutKind::BrokenPipe}, broken_pipe,
                    [](const fs::path& folder) { EXPECT_TRUE(fs::is_empty(folder)); }},
        FailureCase{"BrokenPipeAfterTheFile", nullptr,
                    {.args = {"json", "out.json"}, .stdout_kind = StdoutKind::BrokenPipe}, broken_pipe,
                    [](const fs::path& folder) {
                        EXPECT_TRUE(read_file(folder / "out.json") == reference_text(Form::Json));
                    }}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

struct InvalidArgumentCase {
    const char* name;
    const char* program_name;  // nullptr: the executable's path
    std::vector<std::string> args;
    const char* quoted;  // the offending argument as the report quotes it
};

void PrintTo(const InvalidArgumentCase& c, std::ostream* os) { *os << c.name; }

class CliInvalidArgument : public Cli, public testing::WithParamInterface<InvalidArgumentCase> {};

TEST_P(CliInvalidArgument, StopsBeforeAnythingIsWritten) {
    const InvalidArgumentCase& c = GetParam();
    Invocation invocation{.args = c.args};
    if (c.program_name != nullptr) invocation.program_name = c.program_name;
    const Outcome outcome = run(invocation);
    EXPECT_EQ(outcome.out, "");
    const std::string message = expect_failure_report(outcome);
    EXPECT_TRUE(message.ends_with(std::string(": ") + c.quoted)) << message;
    EXPECT_EQ(entries(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Positions, CliInvalidArgument,
    testing::Values(
        InvalidArgumentCase{"ProgramName", "gen\xFF", {"json", "out.json"}, R"("gen\xFF")"},
        InvalidArgumentCase{"Format", nullptr, {"\xFF", "out.json"}, R"("\xFF")"},
        InvalidArgumentCase{"OverlongFormat", nullptr, {"\xC0\xAF"}, R"("\xC0\xAF")"},
        InvalidArgumentCase{"TruncatedPath", nullptr, {"json", "out\xC3.json"}, R"("out\xC3.json")"},
        InvalidArgumentCase{"IgnoredThird", nullptr, {"json", "out.json", "\xED\xA0\x80"}, R"("\xED\xA0\x80")"},
        InvalidArgumentCase{"IgnoredFourth", nullptr, {"yaml", "api.yaml", "x", "\xF4\x90\x80\x80"},
                            R"("\xF4\x90\x80\x80")"}),
    [](const testing::TestParamInfo<InvalidArgumentCase>& info) { return std::string(info.param.name); });

TEST_F(Cli, BacktraceHintNamesTheProgramSoThatItCanBePasted) {
    Outcome outcome = run({.args = {"json", "missing/out.json"}, .program_name = "my generator"});
    EXPECT_EQ(expect_failure_report(outcome), not_found);
    EXPECT_NE(outcome.err.find("'my generator'"), std::string::npos) << outcome.err;

    // A program name with a line break would split the report.
    outcome = run({.args = {"json", "missing/out.json"}, .program_name = "my\ngenerator"});
    EXPECT_EQ(expect_failure_report(outcome), not_found);
}

// ---------------------------------------------------------------------------
// Unit tests of the helpers

TEST(IoError, DiagnosticAndMessageForms) {
    struct Case {
        int code;
        const char* diagnostic;
        const char* message;
    };
    const Case cases[] = {
        {ENOENT, R"(Os { code: 2, kind: NotFound, message: "No such file or directory" })",
         "No such file or directory (os error 2)"},
        {EACCES, R"(Os { code: 13, kind: PermissionDenied, message: "Permission denied" })",
         "Permission denied (os error 13)"},
        {EEXIST, R"(Os { code: 17, kind: AlreadyExists, message: "File exists" })", "File exists (os error 17)"},
        {EISDIR, R"(Os { code: 21, kind: IsADirectory, message: "Is a directory" })", "Is a directory (os error 21)"},
        {EFBIG, R"(Os { code: 27, kind: FileTooLarge, message: "File too large" })", "File too large (os error 27)"},
        {ENOSPC, R"(Os { code: 28, kind: StorageFull, message: "No space left on device" })",
         "No space left on device (os error 28)"},
        {EPIPE, R"(Os { code: 32, kind: BrokenPipe, message: "Broken pipe" })", "Broken pipe (os error 32)"},
        {EIO, R"(Os { code: 5, kind: Uncategorized, message: "Input/output error" })",
         "Input/output error (os error 5)"},
        {0, R"(Error { kind: WriteZero, message: "failed to write whole buffer" })", "failed to write whole buffer"},
    };
    for (const Case& c : cases) {
        const generator::IoError error{c.code};
        EXPECT_EQ(error.diagnostic(), c.diagnostic);
        EXPECT_EQ(error.message(), c.message);
    }
}

// With any of the standard descriptors closed, the output file takes a higher
// one, and the standard descriptor stays closed.
TEST(CreateFile, NeverTakesAStandardDescriptor) {
    const TempFolder folder;
    const std::string file = (folder.path() / "out.json").string();
    for (const std::vector<int>& closed : std::vector<std::vector<int>>{{0}, {1}, {2}, {0, 1, 2}}) {
        EXPECT_EXIT(
            {
                for (const int fd : closed) ::close(fd);
                std::optional<generator::IoError> error;
                const generator::FileHandle handle = generator::create_file(file, error);
                bool sound = !error && handle.fd() > 2;
                for (const int fd : closed) sound = sound && ::fcntl(fd, F_GETFD) == -1 && errno == EBADF;
                ::_exit(sound ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << closed.size() << " closed, the first " << closed.front();
    }
}

void ignore_signal(int) {}

TEST(WriteAll, RepeatsInterruptedWritesUntilEveryByteIsWritten) {
    Pipe pipe = make_pipe();
    std::string data(256 * 1024, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>('a' + i % 26);

    // A handler without SA_RESTART: a blocked write returns EINTR.
    struct sigaction action {};
    action.sa_handler = ignore_signal;
    sigemptyset(&action.sa_mask);
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGALRM, &action, &previous), 0);

    // A slow reader keeps the pipe full, so the writer blocks while the
    // timer's signals arrive.
    std::string received;
    std::thread reader([&] {
        sigset_t alarm;
        sigemptyset(&alarm);
        sigaddset(&alarm, SIGALRM);
        ::pthread_sigmask(SIG_BLOCK, &alarm, nullptr);
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(pipe.read.get(), buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            received.append(buffer, static_cast<std::size_t>(got));
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    });
    itimerval every_millisecond{{0, 1000}, {0, 1000}};
    ::setitimer(ITIMER_REAL, &every_millisecond, nullptr);

    const std::optional<generator::IoError> error = generator::write_all(pipe.write.get(), data);

    itimerval stop{};
    ::setitimer(ITIMER_REAL, &stop, nullptr);
    pipe.write.reset();
    reader.join();
    ::sigaction(SIGALRM, &previous, nullptr);

    EXPECT_FALSE(error.has_value()) << error->diagnostic();
    EXPECT_TRUE(received == data) << "received " << received.size() << " of " << data.size() << " bytes";
}

}  // namespace
