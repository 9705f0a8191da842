// Every outside program that the test scripts, the benchmarks, scripts/, the Makefile and the CMake files
// call is installed by scripts/install-deps.sh, so `make test` passes on a fresh machine. The scripts are
// read for the words in command position; a table below names the Debian package of each program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Compares three things: the outside programs the project calls, a table of programs with their
// packages, and the package list of the install script. Shell text goes through tokens_of, which
// splits it into words and operators, and scan_shell, a state machine that keeps the words in
// command position; the two call each other for nested substitutions. programs_called joins the
// results from shell, Makefile, CMake and C++ sources, and problems sets them against the table
// and the list. The tests try the scan and the comparison on small samples before they use the
// real tree and the machine's own dpkg.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// ---- the words a shell text runs ----

struct Token {
    enum Kind { word, op, newline } kind;
    std::string text;      // the word as written, or the operator
    // Needed for descriptor numbers: the 2 of 2>file is plain and is dropped, while a quoted digit
    // stays a word.
    bool plain = true;     // no quotes and no expansions: the word is its own literal text
    // Looks at the start of the word only, so a word such as dir/$x keeps this false and is
    // recorded as written; programs_called drops it later for its slash.
    bool expands = false;  // starts with an expansion ("$program", $sudo): no name to look up
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }
// The characters that end an unquoted word. Neither # nor a brace is among them, so x#y stays one
// word and a brace counts as a keyword only when it stands alone, as in the shell.
bool ends_word(char c) { return is_blank(c) || c == '\n' || c == ';' || c == '&' || c == '|' || c == '<' ||
                                c == '>' || c == '(' || c == ')'; }

// the index of the ")" that closes the "(" before i, past quotes and nested parentheses
size_t closing_paren(const std::string& t, size_t i) {
    // The opening parenthesis is already behind i, so the depth starts at 1. For "a (b) c) d" from
    // index 0 the depth goes to 2 and back to 1, and the result is 7. Text that is never closed
    // gives its own size.
    int depth = 1;
    while (i < t.size()) {
        const char c = t[i];
        if (c == '\\') i++;
        else if (c == '\'') i = t.find('\'', i + 1);
        else if (c == '"') {
            for (i++; i < t.size() && t[i] != '"'; i++)
                if (t[i] == '\\') i++;
        } else if (c == '(') depth++;
        else if (c == ')' && --depth == 0) return i;
        // This has to come before the increment: npos + 1 wraps to 0, and an unclosed single quote
        // would start the scan over from the beginning.
        if (i == std::string::npos) return t.size();
        i++;
    }
    return t.size();
}

// the operator at i, longest first ("" where a word starts)
std::string operator_at(const std::string& t, size_t i) {
    // The first match wins, so a longer operator has to stand before its own prefix. With << ahead
    // of <<< a here-string would be taken for a here-document and the lines after it skipped.
    static const char* const ops[] = {"<<<", "<<-", "&&", "||", ";;", "<<", ">>", ">&", "<&", "&>",
                                      "|",   "&",   ";",  "<",  ">",  "(",  ")"};
    for (const char* o : ops)
        if (t.compare(i, strlen(o), o) == 0) return o;
    return "";
}

// These operators do not end a command. scan_shell skips the word after them as a target and keeps
// its state, whereas the other operators start a new command.
bool is_redirection(const std::string& op) {
    return op == "<" || op == ">" || op == ">>" || op == "<<" || op == "<<-" || op == "<<<" || op == ">&" ||
           op == "<&" || op == "&>";
}

// Declared ahead because tokens_of hands the inside of a substitution to the scan, which in turn
// calls tokens_of.
void scan_shell(const std::string& text, std::set<std::string>& commands, std::set<std::string>& functions);

// splits a shell text into words and operators, skipping comments and here-document bodies; the commands
// inside $( ) and ` ` go straight to the scan
std::vector<Token> tokens_of(const std::string& t, std::set<std::string>& commands, std::set<std::string>& functions) {
    std::vector<Token> out;
    // One line may open several here-documents. Their bodies follow the line in the same order, so
    // the delimiters are queued until the newline.
    std::vector<std::pair<std::string, bool>> heredocs;  // delimiters waiting for the line end; tabs stripped
    bool want_delimiter = false, strip_tabs = false;
    size_t i = 0;
    // an expansion at i ($(..), $((..)), ${..}, `..`): scanned for commands, then skipped
    auto expansion = [&](std::string& word) {
        const size_t start = i;
        // Arithmetic has to be tested before "$(", which also matches it; otherwise the names in a
        // sum would be scanned as commands.
        if (t.compare(i, 3, "$((") == 0) {
            // Starting at the inner parenthesis raises the depth to 2, so the index returned is
            // that of the outer one: for $((1+2)) at 0 it is 7, and i becomes 8.
            i = closing_paren(t, i + 2) + 1;  // from the inner "(": arithmetic, no commands
        } else if (t.compare(i, 2, "$(") == 0) {
            const size_t end = closing_paren(t, i + 2);
            // The inner text gets a scan of its own with fresh state but the same two sets, so its
            // commands count while the outer word goes on undisturbed.
            scan_shell(t.substr(i + 2, end - i - 2), commands, functions);
            i = end + 1;
        } else if (t.compare(i, 2, "${") == 0) {
            const size_t end = t.find('}', i);
            i = end == std::string::npos ? t.size() : end + 1;
        } else if (t[i] == '`') {
            const size_t end = t.find('`', i + 1);
            scan_shell(t.substr(i + 1, (end == std::string::npos ? t.size() : end) - i - 1), commands, functions);
            i = end == std::string::npos ? t.size() : end + 1;
        } else {
            i++;  // a plain $NAME: its letters follow as word text
        }
        // An unclosed substitution leaves i one past the end of the text, hence the clamp. The raw
        // text is kept so that the word still shows what was written.
        word += t.substr(start, std::min(i, t.size()) - start);
    };
    while (i < t.size()) {
        const char c = t[i];
        // A backslash before a newline joins two lines, so the pair is skipped like a blank and no
        // newline token ends the command.
        if (is_blank(c) || (c == '\\' && i + 1 < t.size() && t[i + 1] == '\n')) {
            i += is_blank(c) ? 1 : 2;
        } else if (c == '#') {
            while (i < t.size() && t[i] != '\n') i++;
        } else if (c == '\n') {
            out.push_back({Token::newline, "\n"});
            i++;
            // Reads each waiting body up to its delimiter line and makes no tokens from it, so the
            // body's words cannot pass for commands.
            for (const auto& [delimiter, tabs] : heredocs) {
                while (i < t.size()) {
                    size_t end = t.find('\n', i);
                    if (end == std::string::npos) end = t.size();
                    size_t from = i;
                    while (tabs && from < end && t[from] == '\t') from++;
                    // The whole line has to equal the delimiter, after leading tabs are dropped
                    // for <<-. A line that merely begins with it is still body text.
                    const bool last = t.compare(from, end - from, delimiter) == 0;
                    // At the end of the text this leaves i one past it, which the loop conditions
                    // here accept. A body without its delimiter therefore runs to the end.
                    i = end + 1;
                    if (last) break;
                }
            }
            heredocs.clear();
        } else if (const std::string op = operator_at(t, i); !op.empty()) {
            out.push_back({Token::op, op});
            i += op.size();
            // A here-string does not get here as <<, since operator_at has already matched the
            // longer <<<.
            if (op == "<<" || op == "<<-") {
                want_delimiter = true;
                strip_tabs = op == "<<-";
            }
        } else {
            Token w{Token::word, ""};
            // Looks through one opening double quote, so "$program" counts as an expansion just
            // like $program. Both name something known only when the script runs.
            w.expands = c == '$' || c == '`' || (c == '"' && i + 1 < t.size() && (t[i + 1] == '$' || t[i + 1] == '`'));
            while (i < t.size() && !ends_word(t[i])) {
                const char d = t[i];
                if (d == '\\') {
                    w.plain = false;
                    // The backslash stays in the text together with its character, so an escaped
                    // blank or operator cannot end the word.
                    w.text += t.substr(i, 2);
                    i += 2;
                } else if (d == '\'') {
                    w.plain = false;
                    // Nothing expands inside single quotes, so the stretch up to the closing quote
                    // is copied unread. An unclosed quote takes the rest of the text.
                    const size_t end = t.find('\'', i + 1);
                    const size_t stop = end == std::string::npos ? t.size() : end + 1;
                    w.text += t.substr(i, stop - i);
                    i = stop;
                } else if (d == '"') {
                    w.plain = false;
                    w.text += d;
                    // Blanks and operators are plain text between double quotes, but substitutions
                    // still run there, so they go through expansion and their commands are found.
                    for (i++; i < t.size() && t[i] != '"';) {
                        if (t[i] == '\\') {
                            w.text += t.substr(i, 2);
                            i += 2;
                        } else if (t[i] == '$' || t[i] == '`') {
                            expansion(w.text);
                        } else {
                            w.text += t[i++];
                        }
                    }
                    w.text += '"';
                    if (i < t.size()) i++;
                } else if (d == '$' || d == '`') {
                    w.plain = false;
                    expansion(w.text);
                } else {
                    w.text += d;
                    i++;
                }
            }
            if (want_delimiter) {
                std::string delimiter;
                // The quotes around a delimiter are not part of it: <<'NDS' is closed by a bare
                // NDS.
                for (char k : w.text)
                    if (k != '\'' && k != '"' && k != '\\') delimiter += k;
                heredocs.emplace_back(delimiter, strip_tabs);
                want_delimiter = false;
            }
            out.push_back(w);
        }
    }
    return out;
}

bool is_assignment(const std::string& w) {
    // The match covers the whole word, so LC_ALL=C, a[k]=v and x+=1 are assignments, while --x=1
    // is not because a name starts with a letter or an underscore.
    static const std::regex assignment("[A-Za-z_][A-Za-z0-9_]*(\\[[^\\]]*\\])?\\+?=.*");
    return std::regex_match(w, assignment);
}

// adds the words in command position of a shell text to commands, and the names it defines as functions
// to functions
void scan_shell(const std::string& text, std::set<std::string>& commands, std::set<std::string>& functions) {
    // Splitting comes first and already records the commands of nested substitutions, so the loop
    // below deals with the outer level alone.
    const std::vector<Token> tokens = tokens_of(text, commands, functions);
    // In command the next word is a program, and in arguments words are ignored up to a separator.
    // wrapped waits for the program behind a wrapper's options, and wrapped_duration first passes
    // the time given to timeout. looked_up takes each word that is not an option. loop_head waits
    // for do, case_word for in, and case_pattern for the closing parenthesis or esac.
    enum State { command, arguments, wrapped, wrapped_duration, looked_up, loop_head, case_word, case_pattern };
    State state = command;
    // The stack is tested for being empty, and its depth is what counts: after an inner esac, ;;
    // still belongs to the outer case.
    std::vector<bool> in_case;  // one entry for each open case
    auto add = [&](const Token& w) {
        // A word that starts with an expansion has no fixed name to look up, so it is left out
        // here, though it still moves the state on.
        if (!w.expands && !w.text.empty()) commands.insert(w.text);
    };
    for (size_t k = 0; k < tokens.size(); k++) {
        const Token& tok = tokens[k];
        const bool word = tok.kind == Token::word;
        if (state == case_word) {
            if (word && tok.text == "in") state = case_pattern;
            continue;
        }
        if (state == case_pattern) {
            // The stack cannot be empty here, because this state is entered through a case word
            // that pushed an entry or through ;; with an entry still open.
            if (word && tok.text == "esac") {
                in_case.pop_back();
                state = arguments;
            } else if (tok.kind == Token::op && tok.text == ")") {
                // Alternatives such as "a | b)" pass unseen until the parenthesis, and the words
                // after it are commands again.
                state = command;
            }
            continue;
        }
        // Skips the loop variable, its list and an arithmetic head. A command in the list, as in
        // $(seq 3), was already recorded while the text was split.
        if (state == loop_head) {
            if (word && tok.text == "do") state = command;
            continue;
        }
        if (tok.kind == Token::newline || (tok.kind == Token::op && !is_redirection(tok.text))) {
            // Within a case, ;; leads to the next pattern. Without this test the pattern's first
            // word would be taken for a program.
            if (tok.text == ";;" && !in_case.empty()) {
                state = case_pattern;
            } else if (tok.text == ")" && state == arguments) {
                state = arguments;  // the end of a subshell, then redirections or an operator
            } else {
                state = command;
            }
            continue;
        }
        if (tok.kind == Token::op) {  // a redirection: its target is no command
            // The target is stepped over and the state is kept, so in ">out sort f" the word sort
            // is still in command position.
            if (k + 1 < tokens.size() && tokens[k + 1].kind == Token::word) k++;
            continue;
        }
        // an fd number glued to its redirection ("2>/dev/null")
        if (tok.plain && !tok.text.empty() && tok.text.find_first_not_of("0123456789") == std::string::npos &&
            k + 1 < tokens.size() && tokens[k + 1].kind == Token::op &&
            (tokens[k + 1].text[0] == '<' || tokens[k + 1].text[0] == '>'))
            continue;
        if (state == arguments) continue;
        if (state == looked_up) {
            // command -v can ask about several programs, so the state stays and each name is
            // added; the -v itself falls to the dash test.
            if (tok.text[0] != '-') add(tok);
            continue;
        }
        // For "timeout 25 prog" the 25 moves the state to wrapped, and prog is then added as the
        // program.
        if (state == wrapped_duration) {
            if (tok.text[0] != '-') state = wrapped;
            continue;
        }
        if (state == wrapped) {
            // Assignments are passed over as well as options, so "env LC_ALL=C sort" finds sort.
            if (tok.text[0] == '-' || is_assignment(tok.text)) continue;
            add(tok);
            state = arguments;
            continue;
        }
        // command position
        const std::string& w = tok.text;
        // The state stays at command, because in "LC_ALL=C X=1 sort f" the program comes after the
        // assignments.
        if (is_assignment(w)) {
            // an array assignment: name=( words )
            if (w.back() == '=' && k + 1 < tokens.size() && tokens[k + 1].text == "(") {
                // Steps to the closing parenthesis so that the array's items are not read as
                // commands; the outer loop's increment then passes it.
                for (k += 2; k < tokens.size() && !(tokens[k].kind == Token::op && tokens[k].text == ")"); k++) {}
            }
            continue;
        }
        // A name followed by ( and ) defines a function. The state stays at command, so the body
        // after the brace is scanned like other code.
        if (k + 2 < tokens.size() && tokens[k + 1].text == "(" && tokens[k + 2].text == ")") {
            functions.insert(w);
            k += 2;
            continue;
        }
        // Another command follows these words directly, so the state is kept. Only redirections or
        // a separator can come after a closing brace, so that one moves on to arguments.
        if (w == "{" || w == "}" || w == "!" || w == "if" || w == "then" || w == "else" || w == "elif" ||
            w == "while" || w == "until" || w == "do" || w == "time") {
            if (w == "}") state = arguments;
            continue;
        }
        if (w == "done" || w == "fi") {
            state = arguments;
            continue;
        }
        if (w == "for") {
            state = loop_head;
            continue;
        }
        if (w == "case") {
            in_case.push_back(true);
            state = case_word;
            continue;
        }
        // The wrapper is a program too, so "timeout 5 Xvfb" records both timeout and Xvfb.
        add(tok);
        if (w == "timeout") state = wrapped_duration;
        else if (w == "exec" || w == "env" || w == "nice" || w == "nohup" || w == "xargs" || w == "sudo" ||
                 (tok.expands && w == "$sudo"))
            state = wrapped;
        else if (w == "command" && k + 1 < tokens.size() && tokens[k + 1].text == "-v") state = looked_up;
        else state = arguments;
    }
}

// the shell commands of a Makefile's recipes, with make's own $(NAME) references and $$ undone
std::string recipes_of(const std::string& makefile) {
    std::istringstream in(makefile);
    std::string shell;
    static const std::regex make_reference("\\$\\([A-Za-z_]+\\)");
    for (std::string line; std::getline(in, line);) {
        // Recipe lines are those that start with a tab; rules and variable lines are not shell
        // text and would give false commands.
        if (line.empty() || line[0] != '\t') continue;
        line = line.substr(1);
        while (!line.empty() && (line[0] == '@' || line[0] == '-')) line.erase(0, 1);
        // $(DIR)/tool turns into MAKEVAR/tool, which programs_called drops for its slash, and a
        // bare $(NAME) is dropped as MAKEVAR. Left alone, the reference would look like a command
        // substitution.
        line = std::regex_replace(line, make_reference, "MAKEVAR");
        // Make passes $$b to the shell as $b, and in that form the scan sees an expansion instead
        // of a name.
        for (size_t at; (at = line.find("$$")) != std::string::npos;) line.erase(at, 1);
        shell += line + "\n";
    }
    return shell;
}

// ---- the sources and what they call ----

struct Source {
    std::string path;  // relative to the source root
    std::string text;
};

// Returns the first group of each match, so a pattern given here needs a capture group around the
// name.
std::vector<std::string> matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

// the outside programs the sources call, each with the first source that calls it
std::map<std::string, std::string> programs_called(const std::vector<Source>& sources) {
    // The shell runs these itself, so they need no package, even where a program of the same name
    // exists as well.
    static const std::set<std::string> builtins = {
        ".", ":", "[", "[[", "break", "cd", "command", "continue", "declare", "echo", "eval", "exec", "exit",
        "export", "false", "getopts", "kill", "let", "local", "printf", "pwd", "read", "return", "set", "shift",
        "source", "test", "trap", "true", "type", "ulimit", "umask", "unset", "wait"};
    // The name has to start with a letter, so COMMAND ${CMAKE_COMMAND} gives no match.
    static const std::regex cmake_command("\\bCOMMAND\\s+([A-Za-z][A-Za-z0-9_.+-]*)");
    // The project's own executables are collected so that a test's "COMMAND runner" is not
    // reported as an outside program.
    static const std::regex cmake_target("add_executable\\(\\s*([A-Za-z0-9_]+)\\s");
    static const std::regex cmake_find("find_program\\(\\s*[A-Za-z_]+\\s+([A-Za-z0-9_.+-]+)");
    // Finds names written as string literals: the second argument of posix_spawnp and the first of
    // execlp or execvp. A name held in a variable does not match.
    static const std::regex spawned("(?:posix_spawnp\\s*\\([^,]*,|exec[lv]p\\s*\\()\\s*\"([^\"]+)\"");
    // With this generator cmake starts ninja itself, so no recipe line names it; the compiler
    // option below is read for the same reason.
    static const std::regex make_generator("-G\\s*Ninja\\b");
    static const std::regex make_compiler("-DCMAKE_CXX_COMPILER=([A-Za-z0-9_.+-]+)");
    std::set<std::string> functions, targets;
    // Calls are gathered before any is dropped, because a function or target may be defined in a
    // source that comes after the one using it.
    std::vector<std::pair<std::string, std::string>> calls;  // program, source
    for (const Source& s : sources) {
        const std::string name = fs::path(s.path).filename().string();
        const std::string ext = fs::path(s.path).extension().string();
        std::vector<std::string> found;
        if (ext == ".cmake" || name == "CMakeLists.txt") {
            found = matches(s.text, cmake_command);
            for (const std::string& p : matches(s.text, cmake_find)) found.push_back(p);
            for (const std::string& t : matches(s.text, cmake_target)) targets.insert(t);
        } else if (ext == ".cpp" || ext == ".h") {
            found = matches(s.text, spawned);
        } else {
            // What is neither CMake nor C++ is read as shell text; a Makefile is first cut down to
            // its recipes.
            const bool make = name == "Makefile";
            std::set<std::string> commands;
            scan_shell(make ? recipes_of(s.text) : s.text, commands, functions);
            found.assign(commands.begin(), commands.end());
            if (make && std::regex_search(s.text, make_generator)) found.push_back("ninja");
            if (make)
                for (const std::string& p : matches(s.text, make_compiler)) found.push_back(p);
        }
        for (const std::string& p : found) calls.emplace_back(p, s.path);
    }
    std::map<std::string, std::string> programs;
    for (const auto& [p, where] : calls) {
        // built here or one of the project's own files
        if (builtins.count(p) || functions.count(p) || targets.count(p) || p.find('/') != std::string::npos ||
            p == "MAKEVAR")
            continue;
        // emplace leaves an existing entry alone, so the source named in a message is the first
        // one that calls the program.
        programs.emplace(p, where);
    }
    return programs;
}

// ---- where the programs come from ----

enum class Provided { by_package, by_base_system, when_present };
// The kind decides which checks apply: by_package rows need their package in the install list,
// by_base_system rows need dpkg's priority "required", and when_present rows need neither. The
// package itself is compared with dpkg's answer for each kind.
struct ProgramRow {
    const char* program;
    const char* package;  // its Debian package
    Provided how;         // base system: a package of priority "required", on every Debian machine
};
const ProgramRow program_table[] = {
    // the base system
    {"awk", "mawk", Provided::by_base_system},
    {"basename", "coreutils", Provided::by_base_system},
    {"bash", "bash", Provided::by_base_system},
    {"cat", "coreutils", Provided::by_base_system},
    {"cmp", "diffutils", Provided::by_base_system},
    {"cp", "coreutils", Provided::by_base_system},
    {"cut", "coreutils", Provided::by_base_system},
    {"date", "coreutils", Provided::by_base_system},
    {"dirname", "coreutils", Provided::by_base_system},
    {"find", "findutils", Provided::by_base_system},
    {"grep", "grep", Provided::by_base_system},
    {"head", "coreutils", Provided::by_base_system},
    {"id", "coreutils", Provided::by_base_system},
    {"ldd", "libc-bin", Provided::by_base_system},
    {"ln", "coreutils", Provided::by_base_system},
    {"mkdir", "coreutils", Provided::by_base_system},
    {"mkfifo", "coreutils", Provided::by_base_system},
    {"mktemp", "coreutils", Provided::by_base_system},
    {"mv", "coreutils", Provided::by_base_system},
    {"nproc", "coreutils", Provided::by_base_system},
    {"od", "coreutils", Provided::by_base_system},
    {"rm", "coreutils", Provided::by_base_system},
    {"sed", "sed", Provided::by_base_system},
    {"seq", "coreutils", Provided::by_base_system},
    {"sleep", "coreutils", Provided::by_base_system},
    {"sort", "coreutils", Provided::by_base_system},
    {"tail", "coreutils", Provided::by_base_system},
    {"tee", "coreutils", Provided::by_base_system},
    {"timeout", "coreutils", Provided::by_base_system},
    {"tr", "coreutils", Provided::by_base_system},
    {"wc", "coreutils", Provided::by_base_system},
    {"apt-get", "apt", Provided::by_base_system},
    {"dpkg-query", "dpkg", Provided::by_base_system},
    // the number test compares two sessions and makes its decimal-comma locale (from the locales package)
    {"diff", "diffutils", Provided::by_base_system},
    {"env", "coreutils", Provided::by_base_system},
    {"paste", "coreutils", Provided::by_base_system},
    {"readlink", "coreutils", Provided::by_base_system},
    {"localedef", "libc-bin", Provided::by_base_system},
    // installed by scripts/install-deps.sh
    {"bc", "bc", Provided::by_package},
    // the image tests read the written files back
    {"identify", "imagemagick-6.q16", Provided::by_package},
    {"convert", "imagemagick-6.q16", Provided::by_package},
    {"compare", "imagemagick-6.q16", Provided::by_package},
    {"make", "make", Provided::by_package},
    {"cmake", "cmake", Provided::by_package},
    {"ctest", "cmake", Provided::by_package},
    {"ninja", "ninja-build", Provided::by_package},
    {"ccache", "ccache", Provided::by_package},
    {"clang++-14", "clang-14", Provided::by_package},
    {"nm", "binutils", Provided::by_package},
    {"Xvfb", "xvfb", Provided::by_package},
    {"xdpyinfo", "x11-utils", Provided::by_package},
    {"xwininfo", "x11-utils", Provided::by_package},
    {"xwd", "x11-apps", Provided::by_package},
    {"xdotool", "xdotool", Provided::by_package},
    {"xprop", "x11-utils", Provided::by_package},
    // the window managers the start-layout tests run their windows under
    {"openbox", "openbox", Provided::by_package},
    {"twm", "twm", Provided::by_package},
    // the helper tests find the program's helper processes
    {"pgrep", "procps", Provided::by_package},
    {"ps", "procps", Provided::by_package},
    // the PostScript and PDF checks: ghostscript renders and measures, pdfinfo reads the PDF
    {"gs", "ghostscript", Provided::by_package},
    {"pdfinfo", "poppler-utils", Provided::by_package},
    {"cmp", "diffutils", Provided::by_base_system},
    {"admesh", "admesh", Provided::by_package},
    {"python3", "python3-minimal", Provided::by_package},
    {"povray", "povray", Provided::by_package},
    {"xmllint", "libxml2-utils", Provided::by_package},
    // the scripting drawing test puts text on the clipboard
    {"xclip", "xclip", Provided::by_package},
    // the volume and mesh checks: the system's python with its MRC reader, and assimp reading OBJ
    {"assimp", "assimp-utils", Provided::by_package},
    {"stat", "coreutils", Provided::by_base_system},
    // the sound, MIDI and OSC checks: sox measures the files
    {"sox", "sox", Provided::by_package},
    {"chmod", "coreutils", Provided::by_base_system},
    {"dbus-daemon", "dbus-daemon", Provided::by_package},
    {"oscsend", "liblo-tools", Provided::by_package},
    // the log test fills a small tmpfs that it mounts in a mount namespace of its own
    {"unshare", "util-linux", Provided::by_base_system},
    {"mount", "mount", Provided::by_package},
    // the diagram constructor's test builds its knots and facts in Regina
    {"regina-python", "regina-normal", Provided::by_package},
    // used only where it is there
    {"sudo", "sudo", Provided::when_present},
};

// the packages of one array of scripts/install-deps.sh ("packages=(" .. ")")
std::set<std::string> install_list(const std::string& script, const std::string& array) {
    std::set<std::string> packages;
    // The newline in front keeps "packages" from matching inside a longer name such as
    // more_packages, and it means that the array cannot be on the script's very first line.
    const size_t start = script.find("\n" + array + "=(");
    if (start == std::string::npos) return packages;
    // The 3 counts the newline, the equals sign and the parenthesis, so reading starts at the
    // first character inside the list.
    std::istringstream in(script.substr(start + array.size() + 3));
    for (std::string line; std::getline(in, line);) {
        const size_t close = line.find(')');
        // Cuts the line at the parenthesis or the comment, whichever comes first. npos is the
        // largest value, so a missing one does not affect the minimum.
        std::istringstream words(line.substr(0, std::min(close, line.find('#'))));
        for (std::string w; words >> w;) packages.insert(w);
        // A parenthesis within a comment does not end the list, so it has to stand before any # on
        // the line.
        if (close != std::string::npos && close < line.find('#')) break;
    }
    return packages;
}

// what is wrong: programs no row names, rows whose package the install script leaves out, rows nothing calls
std::vector<std::string> problems(const std::map<std::string, std::string>& called,
                                  const std::vector<ProgramRow>& table, const std::set<std::string>& installed) {
    std::vector<std::string> found;
    std::map<std::string, const ProgramRow*> rows;
    // The map points into table, which outlives the call. A program that has two rows is judged by
    // the later one.
    for (const ProgramRow& r : table) rows[r.program] = &r;
    for (const auto& [program, where] : called) {
        const auto row = rows.find(program);
        if (row == rows.end())
            found.push_back(where + " calls `" + program + "', which tests/deps/deps_test.cpp's table does not "
                            "name: add it with its Debian package (and the package to scripts/install-deps.sh)");
        else if (row->second->how == Provided::by_package && !installed.count(row->second->package))
            found.push_back(where + " calls `" + program + "', but scripts/install-deps.sh does not install its "
                            "package " + row->second->package);
    }
    // The opposite direction: a row that no source calls is reported too, whatever its kind, so
    // the table cannot keep stale names.
    for (const ProgramRow& r : table)
        if (!called.count(r.program)) found.push_back(std::string("the table names `") + r.program +
                                                       "', which nothing calls any more");
    return found;
}

// Reads the file's bytes unchanged. A file that cannot be opened gives an empty string and no
// error, so callers have to notice that themselves.
std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// the project's sources that call outside programs
std::vector<Source> project_sources(const fs::path& root) {
    std::vector<Source> sources;
    // Paths are stored relative to the root, so messages read the same wherever the tree lies.
    auto add = [&](const fs::path& p) { sources.push_back({fs::relative(p, root).string(), read(p)}); };
    for (const char* file : {"Makefile", "CMakeLists.txt", ".ci/run"})
        if (fs::exists(root / file)) add(root / file);
    const fs::path here = root / "tests/deps";
    // These directories have to exist, unlike the files above: the iterator throws on a missing
    // one.
    for (const char* dir : {"scripts", "tests", "bench"}) {
        for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file()) continue;
            // this test's own cases are no calls
            if (ext == ".sh" || ext == ".inc" || ext == ".cmake" || (ext == ".cpp" && e.path().parent_path() != here))
                add(e.path());
        }
    }
    return sources;
}

const fs::path source_root = NODARIUM_SOURCE_ROOT;

// ---- the scan itself ----

struct ScanCase {
    // Printed through SCOPED_TRACE when a case fails, to tell which sample it was.
    const char* what;
    const char* text;
    std::set<std::string> commands;
};
// The expected sets still hold builtins such as echo and function names such as fail, because the
// scan records them and programs_called removes them later.
const ScanCase scan_cases[] = {
    {"pipes, lists and substitutions", "n=$(xwd -root | \"$reader\" histogram | sed -n p) && wc -l f || echo no\n",
     {"xwd", "sed", "wc", "echo"}},
    {"substitutions inside double quotes", "fail \"seen: $(sort -rn \"$f\" | head -3)\"", {"fail", "sort", "head"}},
    {"arguments, options, redirections and fd numbers are not commands",
     "grep -q x file 2>/dev/null >\"$out\" <in\nexec 3>\"$work/in\"", {"grep", "exec"}},
    {"a here-document's body is text", "cat >setup.nds <<'NDS'\ntxt on\nbutton A nop\nNDS\nhead setup.nds\n",
     {"cat", "head"}},
    {"a here-string is text", "read -r a b <<<\"$(tail -1 f)\"", {"read", "tail"}},
    {"comments, and # inside words", "# grep this\necho \"a # b\" x#y # sort\n", {"echo"}},
    {"wrappers run the word after their options", "timeout 25 \"$program\" -x\ntimeout 5 Xvfb :1\n"
     "$sudo apt-get install -y x\nexec xdotool key q\ncommand -v xwd xdotool >/dev/null",
     {"timeout", "Xvfb", "apt-get", "exec", "xdotool", "command", "xwd"}},
    {"assignments before a command, and an array", "LC_ALL=C X=1 sort f\nx=1\na[k]=v\nlist=(\n  a b # c\n  d\n)\nnproc",
     {"sort", "nproc"}},
    {"loops, conditions and groups", "for b in $(seq 3); do sleep 1; done\nfor ((k = 0; k < n; k++)); do od f; done\n"
     "if [ -s f ]; then { cp a b; }; elif ! mkdir d; then :; else rm x; fi\nwhile true; do break; done",
     {"seq", "sleep", "od", "[", "cp", "mkdir", ":", "rm", "true", "break"}},
    {"case patterns are not commands", "case \"$c\" in\n  *\"(0,0,51)\"*) grep -q x f ;;\n  [1-9]*,0,0 | x) ;;\n"
     "  *) fail y ;;\nesac\ndate",
     {"grep", "fail", "date"}},
    {"functions are named, subshells and backgrounds run", "u32() { od -An f; }\n( timeout 9 prog; echo $? >s ) &\n"
     "pid=$!\nwait \"$pid\"",
     {"od", "timeout", "prog", "echo", "wait"}},
    {"arithmetic and parameter expansions run nothing", "x=$((a << 2 | b))\ny=${z:-w}\n[ $((x % 2)) = 0 ]",
     {"["}},
};

TEST(DepsScan, FindsTheWordsInCommandPosition) {
    for (const ScanCase& c : scan_cases) {
        SCOPED_TRACE(c.what);
        std::set<std::string> commands, functions;
        scan_shell(c.text, commands, functions);
        // Equality works both ways: a missed command fails the case, and so does an argument taken
        // for a command.
        EXPECT_EQ(commands, c.commands);
    }
    std::set<std::string> commands, functions;
    scan_shell("fail() { echo \"FAIL: $*\"; }\nstart() {\n  true\n}\n", commands, functions);
    EXPECT_EQ(functions, (std::set<std::string>{"fail", "start"}));
}

TEST(DepsScan, ReadsTheMakefileCMakeAndSpawnsInCpp) {
    const std::vector<Source> sources = {
        {"Makefile", "DIR := build\nGEN := -G Ninja\nbench: build\n\t@for b in $(DIR)/bench_*; do echo x; $$b; done\n"
                     "\tcmake -S . -B $(DIR) -DCMAKE_CXX_COMPILER=clang++-14\n\t$(DIR)/nodarium $(ARGS)\n"},
        {"CMakeLists.txt", "add_executable(runner x.cpp)\nadd_test(NAME a COMMAND runner x)\n"
                           "add_test(NAME b COMMAND bash ${d})\nadd_test(NAME c COMMAND ${CMAKE_COMMAND} -P x)\n"
                           "find_program(CCACHE_PROGRAM ccache)\n"},
        {"scripts/check.cmake", "execute_process(COMMAND nm -u x OUTPUT_VARIABLE y)\n"},
        {"bench/b.cpp", "posix_spawnp(&pid, \"Xvfb\", &quiet, nullptr, argv, environ);\nexeclp(\"xdg-open\", x);"},
        {"tests/gl/x.inc", "finish() { true; }\n"},
        {"tests/gl/x.sh", ". \"$(dirname \"$0\")/x.inc\"\nfinish\ntests/fuzz/run.sh\n"},
    };
    std::set<std::string> names;
    // The expected set also shows what must disappear: runner is a CMake target, finish is a
    // function defined in another source, echo is a builtin, and the paths under build and tests
    // contain a slash.
    for (const auto& [program, where] : programs_called(sources)) names.insert(program);
    EXPECT_EQ(names, (std::set<std::string>{"ninja", "cmake", "clang++-14", "bash", "ccache", "nm", "Xvfb",
                                            "xdg-open", "dirname"}));
}

// ---- the check ----

TEST(Deps, AProgramTheTableDoesNotKnowOrTheInstallScriptLeavesOutFails) {
    std::vector<ProgramRow> table = {{"grep", "grep", Provided::by_base_system},
                                     {"xwd", "x11-apps", Provided::by_package},
                                     {"sudo", "sudo", Provided::when_present}};
    // grep and sudo are absent on purpose: base-system and when-present rows pass without an entry
    // in the install list.
    const std::set<std::string> installed = {"x11-apps", "xvfb"};
    std::map<std::string, std::string> called = {
        {"grep", "scripts/x.sh"}, {"xwd", "tests/gl/y.sh"}, {"sudo", "scripts/x.sh"}};
    // The start has to be free of problems, so that each count of one below comes from the single
    // change made just before it.
    ASSERT_TRUE(problems(called, table, installed).empty());

    called["frobnicate-pixels"] = "tests/gl/new.sh";
    std::vector<std::string> found = problems(called, table, installed);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("tests/gl/new.sh calls `frobnicate-pixels'"), std::string::npos) << found[0];

    // With the row in place the complaint moves from the table to the install list, which still
    // lacks the package.
    table.push_back({"frobnicate-pixels", "frobnicate-tools", Provided::by_package});
    found = problems(called, table, installed);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("`frobnicate-pixels', but scripts/install-deps.sh does not install its package "
                            "frobnicate-tools"),
              std::string::npos)
        << found[0];

    // Now the row remains but the call is gone, which is the third kind of problem.
    called.erase("frobnicate-pixels");
    found = problems(called, table, installed);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("`frobnicate-pixels', which nothing calls"), std::string::npos) << found[0];
}

TEST(Deps, TheInstallScriptsListsAreRead) {
    // The sample has a line before the array because install_list looks for the name after a
    // newline. It also covers comments, two words on one line and a list that closes on the line
    // where it opens.
    const std::string script = "x=1\npackages=(\n  # tools\n  cmake ninja-build  # the builder\n  xvfb\n)\n"
                               "optional=(regina-normal)\n";
    EXPECT_EQ(install_list(script, "packages"), (std::set<std::string>{"cmake", "ninja-build", "xvfb"}));
    EXPECT_EQ(install_list(script, "optional"), (std::set<std::string>{"regina-normal"}));
}

TEST(Deps, EveryProgramTheProjectCallsIsInstalled) {
    const std::map<std::string, std::string> called = programs_called(project_sources(source_root));
    const std::set<std::string> installed = install_list(read(source_root / "scripts/install-deps.sh"), "packages");
    // Stops here because an empty list would otherwise give one failure for each packaged program
    // and hide the real cause.
    ASSERT_FALSE(installed.empty()) << "no packages=( ... ) list in scripts/install-deps.sh";
    std::map<std::string, const ProgramRow*> rows;
    for (const ProgramRow& r : program_table) rows[r.program] = &r;
    // Printed whether or not the test passes; a program without a row is marked with a question
    // mark.
    std::string listing;
    for (const auto& [program, where] : called) {
        const auto row = rows.find(program);
        listing += "  " + program + (row == rows.end() ? std::string(" (?)")
                                     : row->second->how == Provided::by_base_system
                                         ? std::string(" (base system)")
                                         : std::string(" (") + row->second->package + ")") + "\n";
    }
    printf("the outside programs called:\n%s", listing.c_str());
    // Each problem is a failure of its own, so one run shows the full list instead of stopping at
    // the first.
    for (const std::string& p : problems(called, {std::begin(program_table), std::end(program_table)}, installed)) ADD_FAILURE() << p;
}

// ---- the table against this machine ----

// runs the program with these arguments; its standard output, or "" when it cannot run
std::string output_of(std::vector<std::string> args) {
    // mkstemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/deps_test_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) return "";
    // Only the name is needed from here on; the child opens the file itself as its standard
    // output.
    close(fd);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, name, O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // The pointers lead into args, which was taken by value, so the strings stay alive and
    // writable until the child has been started.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    std::string out;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        // Waiting first makes sure the child has finished writing. Its exit status is ignored,
        // since dpkg-query -S fails when one path is unknown yet still prints the owners of the
        // others.
        waitpid(pid, nullptr, 0);
        out = read(name);
    }
    posix_spawn_file_actions_destroy(&actions);
    unlink(name);
    return out;
}

// where the program is found on PATH ("" if nowhere)
std::string on_path(const std::string& program) {
    // An unset PATH is read as an empty one, because building a string from a null pointer is
    // undefined.
    std::istringstream dirs(getenv("PATH") ? getenv("PATH") : "");
    // The first directory with an executable entry wins, as in the shell; empty PATH entries are
    // skipped.
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return (fs::path(dir) / program);
    return "";
}

TEST(Deps, EachInstalledProgramComesFromThePackageTheTableNames) {
    if (on_path("dpkg-query").empty()) GTEST_SKIP() << "no dpkg-query: not a Debian machine";
    for (const ProgramRow& r : program_table) {
        const std::string found = on_path(r.program);
        if (found.empty()) continue;  // not installed here: nothing to check against
        // the path itself and where its links lead, in /bin and in /usr/bin alike (merged or not)
        std::vector<std::string> args = {"dpkg-query", "-S"};
        // dpkg knows a file by the path its package ships, which may differ from the one found on
        // PATH. If awk links to mawk, both names are asked for in each of the four directories,
        // and an unknown path costs nothing.
        for (const std::string& name : {fs::path(found).filename().string(),
                                        fs::canonical(found).filename().string()}) {
            for (const char* dir : {"/bin/", "/usr/bin/", "/sbin/", "/usr/sbin/"}) args.push_back(dir + name);
        }
        // Covers a program whose links lead outside those four directories.
        args.push_back(fs::canonical(found).string());
        const std::string owners = output_of(args);
        if (owners.empty()) continue;  // not from a package (a local copy): nothing to check against
        std::set<std::string> packages;
        std::istringstream lines(owners);
        for (std::string line; std::getline(lines, line);) {
            // A line reads "package: /path", or "a:amd64, b: /path" with several owners. Cutting
            // at colon plus blank keeps the colon of an architecture, so the second form gives a
            // and b.
            std::istringstream names(line.substr(0, line.find(": ")));
            for (std::string p; std::getline(names, p, ',');) {
                p.erase(0, p.find_first_not_of(' '));
                packages.insert(p.substr(0, p.find(':')));  // without an architecture
            }
        }
        // Membership is enough, because the paths asked about can belong to more than one package.
        EXPECT_TRUE(packages.count(r.package)) << r.program << " comes from " << owners << "not from " << r.package;
        if (r.how == Provided::by_base_system) {
            // The format ends without a newline, so the output can be compared with the bare word.
            // No shell is involved, and ${Priority} reaches dpkg-query as written.
            EXPECT_EQ(output_of({"dpkg-query", "-W", "-f=${Priority}", r.package}), "required")
                << r.program << "'s package " << r.package << " is not of the base system";
        }
    }
}

}  // namespace
