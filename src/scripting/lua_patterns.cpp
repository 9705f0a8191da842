// lua_patterns.cpp — the pattern functions of the string table on a matcher that counts its steps.
// The matching follows the library's rules exactly (classes, sets, captures, %b, %f, anchors, the
// empty-match rules of gmatch and gsub and their messages); every step counts down, and at zero it asks
// stop_requested(). Errors leave through lua_error (a long jump), so nothing here owns a destructor.
#include "scripting/lua_patterns.h"

#include <lua.hpp>

#include <cctype>
#include <cstddef>
#include <cstring>

#include "foundation/run_flags.h"

// Replaces find, match, gmatch and gsub in Lua's string table with a backtracking matcher that a
// stop request can interrupt. Apart from find's plain search, these functions fill a MatchState
// and try do_match at successive starts; it walks the pattern, recursing through the helpers for
// captures and repetitions, and returns the end of the match or null. Captures collect in the
// state and become Lua values afterwards. Matching lowers a countdown, and when that runs out
// while a stop is requested, the text defined here is raised as an error, which is_lua_stop
// recognizes.
const char lua_stop_message[] = "stopped";

int raise_lua_stop(lua_State* L) {
    // Pushed without the position that luaL_error would put in front, because is_lua_stop compares
    // the whole text.
    lua_pushstring(L, lua_stop_message);
    return lua_error(L);
}

bool is_lua_stop(lua_State* L) {
    // The type is tested first because lua_tostring would turn a number on the stack into a string
    // in place.
    const char* message = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : nullptr;
    // The text alone is not enough: a script can raise "stopped" itself, and that counts only
    // while a stop is requested.
    return message && strcmp(message, lua_stop_message) == 0 && stop_requested();
}

namespace {

// start_capture refuses the 33rd capture, which keeps level within the array of MatchState.
constexpr int max_captures = 32;
// Bounds the recursion of do_match: 200 nested calls are allowed, and the next raises an error
// instead of using up the C stack.
constexpr int max_match_depth = 200;
// Both marks are negative, so they cannot be mistaken for a real length, which is zero or more.
constexpr ptrdiff_t cap_unfinished = -1;
constexpr ptrdiff_t cap_position = -2;
constexpr char escape = '%';
constexpr const char* specials = "^$*+?.([%-";

// What do_match and its helpers share. The pointers lead into strings that Lua owns, so those must
// stay on the stack or in upvalues while the state is in use. Entries of capture below level are
// valid.
struct MatchState {
    const char* src_init;  // the subject
    const char* src_end;   // its end
    const char* p_end;     // the pattern's end
    lua_State* L;
    int matchdepth;  // recursion left
    int level;       // captures open or closed
    long countdown;  // steps to the next ask of stop_requested()
    struct {
        const char* init;
        ptrdiff_t len;
    } capture[max_captures];
};

[[gnu::noinline, gnu::cold]] void ask_for_a_stop(MatchState* ms) {
    // Without the refill the countdown would stay at or below zero and each later step would ask
    // again.
    ms->countdown = pattern_steps_between_checks;
    if (stop_requested()) raise_lua_stop(ms->L);
}

// the counting costs one decrement per step; the ask is out of the way
inline void count_steps(MatchState* ms, ptrdiff_t steps) {
    ms->countdown -= static_cast<long>(steps);
    if (ms->countdown <= 0) [[unlikely]]
        ask_for_a_stop(ms);
}
inline void count_step(MatchState* ms) { count_steps(ms, 1); }

// a position argument: negative counts from the end, 0 and below the start clamp to 1
size_t posrelat_start(lua_Integer pos, size_t len) {
    // A start past the end comes back unchanged; find_aux and str_gmatch compare it with the
    // length themselves.
    if (pos > 0) return static_cast<size_t>(pos);
    if (pos == 0) return 1;
    if (pos < -static_cast<lua_Integer>(len)) return 1;
    // With len 10, pos -3 gives 10 - 3 + 1 = 8, the third byte from the end; the unsigned sum
    // wraps round to the right value.
    return len + static_cast<size_t>(pos) + 1;
}

// Turns the digit after '%' into an array index, '1' giving 0. An error is raised for %0, for a
// capture not yet begun and for one still open.
int check_capture(MatchState* ms, int l) {
    l -= '1';
    if (l < 0 || l >= ms->level || ms->capture[l].len == cap_unfinished)
        return luaL_error(ms->L, "invalid capture index %%%d", l + 1);
    return l;
}

// Searches from the newest capture down, so ')' closes the innermost open one: in ((a)b) the first
// closes capture 2, the second capture 1.
int capture_to_close(MatchState* ms) {
    int level = ms->level;
    for (level--; level >= 0; level--)
        if (ms->capture[level].len == cap_unfinished) return level;
    return luaL_error(ms->L, "invalid pattern capture");
}

// Returns the place just behind one pattern item: a byte, an escape pair or a whole set. do_match
// looks for the repetition mark there.
const char* class_end(MatchState* ms, const char* p) {
    switch (*p++) {
    case escape:
        if (p == ms->p_end) luaL_error(ms->L, "malformed pattern (ends with '%%')");
        return p + 1;
    case '[':
        if (*p == '^') p++;
        // The body runs before the test, so a ']' right after '[' or '[^' is a member: []] is the
        // set holding ']'. An escaped byte is skipped with its '%' and cannot end the set.
        do {
            if (p == ms->p_end) luaL_error(ms->L, "malformed pattern (missing ']')");
            if (*(p++) == escape && p < ms->p_end) p++;
        } while (*p != ']');
        return p + 1;
    default: return p;
    }
}

// the classes of every byte, read once from <cctype> (whose functions are calls in C++, not macros):
// bit k for the k-th letter of "acdglpsuwx"
struct ClassTable {
    unsigned short bits[256];
    ClassTable() {
        for (int c = 0; c < 256; c++) {
            // The order fixes the bit numbers match_class uses, so both must change together. The
            // byte '7' gets bits 2, 3, 8 and 9.
            const bool in[] = {isalpha(c) != 0, iscntrl(c) != 0, isdigit(c) != 0, isgraph(c) != 0, islower(c) != 0,
                               ispunct(c) != 0, isspace(c) != 0, isupper(c) != 0, isalnum(c) != 0, isxdigit(c) != 0};
            bits[c] = 0;
            for (int k = 0; k < 10; k++)
                if (in[k]) bits[c] |= static_cast<unsigned short>(1u << k);
        }
    }
};
// built before main, in the C locale every program starts in (and this one keeps)
const ClassTable class_table;

// An upper-case class letter gives the complement, so %D takes what %d refuses. A character that
// is no class letter stands for itself, which is how %. matches a dot.
bool match_class(int c, int cl) {
    const bool upper = cl >= 'A' && cl <= 'Z';
    int bit;
    switch (upper ? cl + ('a' - 'A') : cl) {
    case 'a': bit = 0; break;
    case 'c': bit = 1; break;
    case 'd': bit = 2; break;
    case 'g': bit = 3; break;
    case 'l': bit = 4; break;
    case 'p': bit = 5; break;
    case 's': bit = 6; break;
    case 'u': bit = 7; break;
    case 'w': bit = 8; break;
    case 'x': bit = 9; break;
    case 'z': return (c == 0) != upper;  // the old name of \0, still understood
    default: return cl == c;
    }
    const bool res = (class_table.bits[c] >> bit) & 1;
    return res != upper;
}

// p at the '[', ec at the ']'
bool match_bracket_class(int c, const char* p, const char* ec) {
    // sig is the answer for a hit, and running off the end gives its opposite: for [^a] the byte
    // 'a' yields false and 'b' yields true.
    bool sig = true;
    if (*(p + 1) == '^') {
        sig = false;
        p++;
    }
    while (++p < ec) {
        if (*p == escape) {
            p++;
            if (match_class(c, static_cast<unsigned char>(*p))) return sig;
        } else if (*(p + 1) == '-' && (p + 2 < ec)) {
            // Moves to the upper end of the range, so the loop goes on behind it. A '-' just
            // before the closing bracket makes no range: [a-] holds 'a' and '-'.
            p += 2;
            if (static_cast<unsigned char>(*(p - 2)) <= c && c <= static_cast<unsigned char>(*p)) return sig;
        } else if (static_cast<unsigned char>(*p) == c) {
            return sig;
        }
    }
    return !sig;
}

bool single_match(MatchState* ms, const char* s, const char* p, const char* ep) {
    // Nothing matches at the end of the subject, not even '.', which is what ends the scan in
    // max_expand.
    if (s >= ms->src_end) return false;
    const int c = static_cast<unsigned char>(*s);
    switch (*p) {
    case '.': return true;
    case escape: return match_class(c, static_cast<unsigned char>(*(p + 1)));
    case '[': return match_bracket_class(c, p, ep - 1);
    default: return static_cast<unsigned char>(*p) == c;
    }
}

const char* do_match(MatchState* ms, const char* s, const char* p);

// p stands at the opening delimiter. For %b() on "(a(b)c)d" cont goes 1, 2, 1, 0 and the result
// points at the d.
const char* match_balance(MatchState* ms, const char* s, const char* p) {
    if (p >= ms->p_end - 1) luaL_error(ms->L, "malformed pattern (missing arguments to '%%b')");
    if (*s != *p) return nullptr;
    const int b = *p, e = *(p + 1);
    int cont = 1;
    while (++s < ms->src_end) {
        count_step(ms);
        // The closing byte is tested first, so with equal delimiters, as in %b||, the second one
        // closes instead of nesting.
        if (*s == e) {
            if (--cont == 0) return s + 1;
        } else if (*s == b) {
            cont++;
        }
    }
    return nullptr;
}

const char* max_expand(MatchState* ms, const char* s, const char* p, const char* ep) {
    ptrdiff_t i = 0;
    // a linear scan, counted as a whole
    while (single_match(ms, s + i, p, ep)) i++;
    count_steps(ms, i);
    // tries the longest repetition first, then shorter ones
    while (i >= 0) {
        count_step(ms);
        const char* res = do_match(ms, s + i, ep + 1);
        if (res) return res;
        i--;
    }
    return nullptr;
}

// Tries the rest of the pattern before taking another byte, so the shortest repetition wins: <.->
// on "<a><b>" ends at the first '>'.
const char* min_expand(MatchState* ms, const char* s, const char* p, const char* ep) {
    for (;;) {
        count_step(ms);
        const char* res = do_match(ms, s, ep + 1);
        if (res) return res;
        if (single_match(ms, s, p, ep)) s++;
        else return nullptr;
    }
}

const char* start_capture(MatchState* ms, const char* s, const char* p, ptrdiff_t what) {
    const int level = ms->level;
    if (level >= max_captures) luaL_error(ms->L, "too many captures");
    ms->capture[level].init = s;
    ms->capture[level].len = what;
    ms->level = level + 1;
    const char* res = do_match(ms, s, p);
    // Gives the capture up again, so the caller's next attempt starts from the level it had.
    if (!res) ms->level--;
    return res;
}

const char* end_capture(MatchState* ms, const char* s, const char* p) {
    const int l = capture_to_close(ms);
    ms->capture[l].len = s - ms->capture[l].init;
    const char* res = do_match(ms, s, p);
    // Reopened because backtracking may close this capture at another place in the subject.
    if (!res) ms->capture[l].len = cap_unfinished;
    return res;
}

const char* match_capture(MatchState* ms, const char* s, int l) {
    l = check_capture(ms, l);
    const size_t len = static_cast<size_t>(ms->capture[l].len);
    // A position capture has length -2, which as size_t is larger than the rest of the subject, so
    // a back reference to one does not match.
    if (static_cast<size_t>(ms->src_end - s) >= len && memcmp(ms->capture[l].init, s, len) == 0) return s + len;
    return nullptr;
}

// Simple items advance s and p in the loop; captures and repetitions recurse with the rest of the
// pattern. The depth therefore grows with the pattern, not with the length of the subject.
const char* do_match(MatchState* ms, const char* s, const char* p) {
    if (ms->matchdepth-- == 0) luaL_error(ms->L, "pattern too complex");
    for (;;) {
        count_step(ms);
        if (p == ms->p_end) break;
        bool plain_item = false;
        switch (*p) {
        case '(':
            // The helper matches the rest of the pattern itself, so s is already the final answer
            // and the loop must not go on.
            if (*(p + 1) == ')') s = start_capture(ms, s, p + 2, cap_position);
            else s = start_capture(ms, s, p + 1, cap_unfinished);
            goto done;
        case ')': s = end_capture(ms, s, p + 1); goto done;
        case '$':
            // '$' is an anchor only as the last byte of the pattern; in a$b it is an ordinary
            // character.
            if ((p + 1) != ms->p_end) {
                plain_item = true;
                break;
            }
            s = (s == ms->src_end) ? s : nullptr;
            goto done;
        case escape:
            switch (*(p + 1)) {
            case 'b':
                s = match_balance(ms, s, p + 2);
                if (s) {
                    p += 4;
                    continue;
                }
                goto done;
            case 'f': {
                p += 2;
                if (*p != '[') luaL_error(ms->L, "missing '[' after '%%f' in pattern");
                const char* ep = class_end(ms, p);
                // Both edges of the subject count as a zero byte, so %f[%w] matches before the c
                // of "cat" and %f[%W] behind its t. The match takes no byte.
                const int previous = (s == ms->src_init) ? '\0' : static_cast<unsigned char>(*(s - 1));
                const int current = (s < ms->src_end) ? static_cast<unsigned char>(*s) : '\0';
                if (!match_bracket_class(previous, p, ep - 1) && match_bracket_class(current, p, ep - 1)) {
                    p = ep;
                    continue;
                }
                s = nullptr;
                goto done;
            }
            case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9':
                s = match_capture(ms, s, static_cast<unsigned char>(*(p + 1)));
                if (s) {
                    p += 2;
                    continue;
                }
                goto done;
            default: plain_item = true; break;
            }
            break;
        default: plain_item = true; break;
        }
        if (plain_item) {
            const char* ep = class_end(ms, p);
            if (!single_match(ms, s, p, ep)) {
                if (*ep == '*' || *ep == '?' || *ep == '-') {
                    p = ep + 1;  // accepts the empty match
                    continue;
                }
                s = nullptr;
            } else {
                switch (*ep) {
                case '?': {
                    const char* res = do_match(ms, s + 1, ep + 1);
                    if (res) {
                        s = res;
                    } else {
                        // Goes on as if the item were absent, with s unmoved: a?ab matches "ab"
                        // this way.
                        p = ep + 1;
                        continue;
                    }
                    break;
                }
                // The first byte has matched already, so scanning from s + 1 makes it one or more.
                case '+': s = max_expand(ms, s + 1, p, ep); break;
                case '*': s = max_expand(ms, s, p, ep); break;
                case '-': s = min_expand(ms, s, p, ep); break;
                default:
                    s++;
                    p = ep;
                    continue;
                }
            }
        }
        break;
    }
done:
    // Gives back the depth taken at entry. Normal exits must pass here, or the allowance would
    // shrink from call to call.
    ms->matchdepth++;
    return s;
}

// the capture i (or the whole match when there are none) as a value; position captures are integers
size_t get_one_capture(MatchState* ms, int i, const char* s, const char* e, const char** cap) {
    if (i >= ms->level) {
        if (i != 0) luaL_error(ms->L, "invalid capture index %%%d", i + 1);
        *cap = s;
        return static_cast<size_t>(e - s);
    }
    const ptrdiff_t capl = ms->capture[i].len;
    *cap = ms->capture[i].init;
    if (capl == cap_unfinished) luaL_error(ms->L, "unfinished capture");
    else if (capl == cap_position)
        lua_pushinteger(ms->L, static_cast<lua_Integer>(ms->capture[i].init - ms->src_init) + 1);
    // For a position capture the value is already on the Lua stack and the mark comes back as the
    // size, so callers test for cap_position first.
    return static_cast<size_t>(capl);
}

void push_one_capture(MatchState* ms, int i, const char* s, const char* e) {
    const char* cap;
    const ptrdiff_t l = static_cast<ptrdiff_t>(get_one_capture(ms, i, s, e, &cap));
    if (l != cap_position) lua_pushlstring(ms->L, cap, static_cast<size_t>(l));
}

int push_captures(MatchState* ms, const char* s, const char* e) {
    // Without captures the whole match is the one value, unless s is null: find passes null,
    // having pushed the bounds, and gets nothing extra.
    const int nlevels = (ms->level == 0 && s) ? 1 : ms->level;
    luaL_checkstack(ms->L, nlevels, "too many captures");
    for (int i = 0; i < nlevels; i++) push_one_capture(ms, i, s, e);
    return nlevels;
}

bool no_specials(const char* p, size_t l) {
    size_t upto = 0;
    do {
        if (strpbrk(p + upto, specials)) return false;
        // strpbrk stops at a zero byte, so the search resumes behind it; for a, zero, b upto goes
        // 0, 2, 4.
        upto += strlen(p + upto) + 1;  // a pattern may hold zeros
    } while (upto <= l);
    return true;
}

const char* find_plain(const char* s1, size_t l1, const char* s2, size_t l2) {
    if (l2 == 0) return s1;
    if (l2 > l1) return nullptr;
    l2--;
    // Now the number of possible starts: 3 bytes can start at 10 - 2 = 8 places in 10, so memcmp
    // stays inside the subject.
    l1 = l1 - l2;
    while (l1 > 0) {
        const char* init = static_cast<const char*>(memchr(s1, *s2, l1));
        if (!init) return nullptr;
        init++;
        if (memcmp(init, s2 + 1, l2) == 0) return init - 1;
        l1 -= static_cast<size_t>(init - s1);
        s1 = init;
    }
    return nullptr;
}

void prepare_state(MatchState* ms, lua_State* L, const char* s, size_t ls, const char* p, size_t lp) {
    ms->L = L;
    ms->matchdepth = max_match_depth;
    ms->src_init = s;
    ms->src_end = s + ls;
    ms->p_end = p + lp;
    ms->countdown = pattern_steps_between_checks;
}

void reprepare_state(MatchState* ms) {
    ms->level = 0;
}

int find_aux(lua_State* L, bool find) {
    size_t ls, lp;
    const char* s = luaL_checklstring(L, 1, &ls);
    const char* p = luaL_checklstring(L, 2, &lp);
    const size_t init = posrelat_start(luaL_optinteger(L, 3, 1), ls) - 1;
    // init equal to ls is allowed, since an empty match can stand at the very end.
    if (init > ls) {
        luaL_pushfail(L);
        return 1;
    }
    if (find && (lua_toboolean(L, 4) || no_specials(p, lp))) {
        const char* s2 = find_plain(s + init, ls - init, p, lp);
        if (s2) {
            lua_pushinteger(L, static_cast<lua_Integer>(s2 - s) + 1);
            lua_pushinteger(L, static_cast<lua_Integer>(s2 - s + lp));
            return 2;
        }
    } else {
        MatchState ms;
        const char* s1 = s + init;
        const bool anchor = (*p == '^');
        if (anchor) {
            p++;
            lp--;
        }
        // src_init is the start of the whole subject, not s1, so %f can see the byte before it and
        // position captures count from the beginning.
        prepare_state(&ms, L, s, ls, p, lp);
        do {
            reprepare_state(&ms);
            const char* e = do_match(&ms, s1, p);
            if (e) {
                if (find) {
                    lua_pushinteger(L, static_cast<lua_Integer>(s1 - s) + 1);
                    lua_pushinteger(L, static_cast<lua_Integer>(e - s));
                    return push_captures(&ms, nullptr, nullptr) + 2;
                }
                return push_captures(&ms, s1, e);
            }
        } while (s1++ < ms.src_end && !anchor);
    }
    luaL_pushfail(L);
    return 1;
}

int str_find(lua_State* L) { return find_aux(L, true); }
int str_match(lua_State* L) { return find_aux(L, false); }

struct GMatchState {
    const char* src;        // where the next search starts
    const char* p;          // the pattern
    const char* lastmatch;  // the end of the last match
    MatchState ms;
};

int gmatch_aux(lua_State* L) {
    GMatchState* gm = static_cast<GMatchState*>(lua_touserdata(L, lua_upvalueindex(3)));
    // Set anew because the iterator may be called from another coroutine than the one that made
    // it.
    gm->ms.L = L;
    // a stop raised inside the last call left the depth spent
    gm->ms.matchdepth = max_match_depth;
    for (const char* src = gm->src; src <= gm->ms.src_end; src++) {
        reprepare_state(&gm->ms);
        const char* e = do_match(&gm->ms, src, gm->p);
        // Refuses an empty match right where the last one ended: %a* on "ab c" gives "ab" and "c"
        // and no empty strings.
        if (e && e != gm->lastmatch) {
            gm->src = gm->lastmatch = e;
            return push_captures(&gm->ms, src, e);
        }
    }
    return 0;
}

int str_gmatch(lua_State* L) {
    size_t ls, lp;
    const char* s = luaL_checklstring(L, 1, &ls);
    const char* p = luaL_checklstring(L, 2, &lp);
    size_t init = posrelat_start(luaL_optinteger(L, 3, 1), ls) - 1;
    lua_settop(L, 2);
    GMatchState* gm = static_cast<GMatchState*>(lua_newuserdatauv(L, sizeof(GMatchState), 0));
    if (init > ls) init = ls + 1;  // starts past the end: no match
    // A leading '^' is not taken off here, so gmatch matches it as an ordinary character.
    prepare_state(&gm->ms, L, s, ls, p, lp);
    gm->src = s + init;
    gm->p = p;
    gm->lastmatch = nullptr;
    // The two strings become upvalues 1 and 2, which keeps the memory behind the state's pointers
    // alive; the userdata is upvalue 3.
    lua_pushcclosure(L, gmatch_aux, 3);
    return 1;
}

void add_s(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
    size_t l;
    lua_State* L = ms->L;
    const char* news = lua_tolstring(L, 3, &l);
    const char* p;
    while ((p = static_cast<const char*>(memchr(news, escape, l))) != nullptr) {
        luaL_addlstring(b, news, static_cast<size_t>(p - news));
        p++;
        if (*p == escape) {
            luaL_addchar(b, *p);
        } else if (*p == '0') {
            luaL_addlstring(b, s, static_cast<size_t>(e - s));
        } else if (isdigit(static_cast<unsigned char>(*p))) {
            const char* cap;
            const ptrdiff_t resl = static_cast<ptrdiff_t>(get_one_capture(ms, *p - '1', s, e, &cap));
            // get_one_capture has pushed the position, and luaL_addvalue takes it off the stack
            // again.
            if (resl == cap_position) luaL_addvalue(b);
            else luaL_addlstring(b, cap, static_cast<size_t>(resl));
        } else {
            luaL_error(L, "invalid use of '%c' in replacement string", escape);
        }
        l -= static_cast<size_t>(p + 1 - news);
        news = p + 1;
    }
    luaL_addlstring(b, news, l);
}

// what one look-up or call of a table or function replacement counts: a thousandth of the steps between asks
constexpr ptrdiff_t replacement_steps = pattern_steps_between_checks >> 10;

// false when the original text is kept (the replacement was false or nil)
bool add_value(MatchState* ms, luaL_Buffer* b, const char* s, const char* e, int tr) {
    lua_State* L = ms->L;
    // a look-up may walk a chain of __index tables, and a C function called for each match runs where no
    // hook reaches: each is worth many steps of the matcher
    if (tr == LUA_TFUNCTION || tr == LUA_TTABLE) count_steps(ms, replacement_steps);
    switch (tr) {
    case LUA_TFUNCTION: {
        lua_pushvalue(L, 3);
        const int n = push_captures(ms, s, e);
        lua_call(L, n, 1);
        break;
    }
    case LUA_TTABLE:
        // The key is the first capture, or the whole match when the pattern has none.
        push_one_capture(ms, 0, s, e);
        lua_gettable(L, 3);
        break;
    default:
        add_s(ms, b, s, e);
        return true;
    }
    if (!lua_toboolean(L, -1)) {
        lua_pop(L, 1);
        luaL_addlstring(b, s, static_cast<size_t>(e - s));
        return false;
    }
    if (!lua_isstring(L, -1)) return luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
    luaL_addvalue(b);
    return true;
}

int str_gsub(lua_State* L) {
    size_t srcl, lp;
    const char* src = luaL_checklstring(L, 1, &srcl);
    const char* p = luaL_checklstring(L, 2, &lp);
    const char* lastmatch = nullptr;
    const int tr = lua_type(L, 3);
    // The default is the most matches possible, one before each byte and one at the end: an empty
    // pattern on "abc" matches 4 times.
    const lua_Integer max_s = luaL_optinteger(L, 4, static_cast<lua_Integer>(srcl) + 1);
    const bool anchor = (*p == '^');
    lua_Integer n = 0;
    bool changed = false;
    MatchState ms;
    luaL_Buffer b;
    luaL_argexpected(L, tr == LUA_TNUMBER || tr == LUA_TSTRING || tr == LUA_TFUNCTION || tr == LUA_TTABLE, 3,
                     "string/function/table");
    luaL_buffinit(L, &b);
    if (anchor) {
        p++;
        lp--;
    }
    prepare_state(&ms, L, src, srcl, p, lp);
    while (n < max_s) {
        reprepare_state(&ms);
        const char* e = do_match(&ms, src, p);
        if (e && e != lastmatch) {
            n++;
            // The plain | evaluates both sides, so add_value runs even when changed is already
            // true.
            changed = add_value(&ms, &b, src, e, tr) | changed;
            src = lastmatch = e;
        } else if (src < ms.src_end) {
            luaL_addchar(&b, *src++);
        } else {
            break;
        }
        if (anchor) break;
    }
    if (!changed) {
        // Nothing was replaced, so the original string value is returned and the buffer is left
        // unused.
        lua_pushvalue(L, 1);
    } else {
        luaL_addlstring(&b, src, static_cast<size_t>(ms.src_end - src));
        luaL_pushresult(&b);
    }
    lua_pushinteger(L, n);
    return 2;
}

}  // namespace

// Must run after the string library is opened, for without the table it does nothing. The four
// fields are overwritten in place and the others stay, so method calls such as s:find() reach the
// new functions too.
void install_counting_patterns(lua_State* L) {
    lua_getglobal(L, "string");
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return;
    }
    const luaL_Reg functions[] = {
        {"find", str_find}, {"match", str_match}, {"gmatch", str_gmatch}, {"gsub", str_gsub}, {nullptr, nullptr}};
    luaL_setfuncs(L, functions, 0);
    lua_pop(L, 1);
}
