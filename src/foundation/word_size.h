// word_size.h — the size of one word of a decoded command line, which every buffer that holds a
// word (a command's argument words, a file or colour name given as one word) takes.
#pragma once

// bytes of one word of a decoded line: at most 258 characters and the end
constexpr int command_word_size = 260;
