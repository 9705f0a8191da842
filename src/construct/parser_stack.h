// parser_stack.h — the stack of the notation parsers (braid words, Conway symbols): room for 200
// entries, doubled as needed up to 10000; one more push is refused with "parser stack overflow".
#pragma once

#include <cstddef>
#include <vector>

template <class Item>
struct ParserStack {
    static constexpr size_t initial_room = 200;
    static constexpr size_t largest_room = 10000;

    std::vector<Item> items;
    size_t room = initial_room;

    ParserStack() { items.reserve(initial_room); }

    // pushes item; false, after reporting "parser stack overflow" through error, when the stack is full
    bool push(const Item& item, void (*error)(const char* message)) {
        if (items.size() >= room) {
            if (room >= largest_room) {
                error("parser stack overflow");
                return false;
            }
            room = room * 2 > largest_room ? largest_room : room * 2;
            items.reserve(room);
        }
        items.push_back(item);
        return true;
    }
};
