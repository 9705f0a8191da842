// notifications.cpp — notifications over the D-Bus session bus.
#include "platform/notifications.h"

#include <dbus/dbus.h>

#include <set>

namespace {

// Posting, the match rule and the filter in notifications_dispatch share interface and member; a
// change here cuts this program off from instances still using the old names.
constexpr const char* interface = "org.nodarium.Notification";
constexpr const char* member = "Post";
constexpr const char* path = "/org/nodarium/Notification";

// Null while not connected, which the functions below test before using it.
DBusConnection* bus = nullptr;
// The names with a match rule on the current connection; it is cleared when the bus is lost, so
// names must be observed again after reconnecting.
std::set<std::string> observed;

// Adding and removing a match both build the rule here, because the bus removes a rule only when
// it equals the one added. "Ping" ends the rule with arg0='Ping'.
std::string rule_for(const std::string& name) {
    // the name is quoted in the rule: one with a quote in it cannot be matched and is not observed
    return std::string("type='signal',interface='") + interface + "',member='" + member + "',arg0='" + name + "'";
}

// Appends one {sv} entry: the key, then a variant whose signature names the type inside, "i", "as"
// or "s". Containers are closed innermost first, as libdbus requires.
void append_value(DBusMessageIter* dict, const std::string& key, const NotificationValue& v) {
    DBusMessageIter entry, variant, array;
    dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    // For strings libdbus wants the address of a char pointer, hence the local variable here and
    // for the values below.
    const char* k = key.c_str();
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &k);
    if (v.kind == NotificationValue::number) {
        dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "i", &variant);
        const dbus_int32_t n = v.i;
        dbus_message_iter_append_basic(&variant, DBUS_TYPE_INT32, &n);
    } else if (v.kind == NotificationValue::texts) {
        dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "as", &variant);
        dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "s", &array);
        for (const std::string& s : v.list) {
            const char* c = s.c_str();
            dbus_message_iter_append_basic(&array, DBUS_TYPE_STRING, &c);
        }
        dbus_message_iter_close_container(&variant, &array);
    } else {
        dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "s", &variant);
        const char* c = v.s.c_str();
        dbus_message_iter_append_basic(&variant, DBUS_TYPE_STRING, &c);
    }
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(dict, &entry);
}

// the dictionary of a received message; values of other types are left out
NotificationInfo read_info(DBusMessageIter* dict) {
    NotificationInfo info;
    DBusMessageIter entry;
    // Steps into the array. Elements that are not dictionary entries end the loop at once, so such
    // an array gives an empty result.
    dbus_message_iter_recurse(dict, &entry);
    for (; dbus_message_iter_get_arg_type(&entry) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&entry)) {
        DBusMessageIter kv, variant;
        dbus_message_iter_recurse(&entry, &kv);
        if (dbus_message_iter_get_arg_type(&kv) != DBUS_TYPE_STRING) continue;
        const char* key = nullptr;
        dbus_message_iter_get_basic(&kv, &key);
        if (!dbus_message_iter_next(&kv) || dbus_message_iter_get_arg_type(&kv) != DBUS_TYPE_VARIANT) continue;
        dbus_message_iter_recurse(&kv, &variant);
        NotificationValue v;
        const int type = dbus_message_iter_get_arg_type(&variant);
        if (type == DBUS_TYPE_STRING) {
            const char* s = nullptr;
            dbus_message_iter_get_basic(&variant, &s);
            v.s = s ? s : "";
        } else if (type == DBUS_TYPE_INT32) {
            dbus_int32_t n = 0;
            dbus_message_iter_get_basic(&variant, &n);
            v.kind = NotificationValue::number;
            // The element type comes from the signature, so an empty string array is still
            // recognised and kept as an empty list.
            v.i = n;
        } else if (type == DBUS_TYPE_ARRAY && dbus_message_iter_get_element_type(&variant) == DBUS_TYPE_STRING) {
            v.kind = NotificationValue::texts;
            DBusMessageIter a;
            dbus_message_iter_recurse(&variant, &a);
            for (; dbus_message_iter_get_arg_type(&a) == DBUS_TYPE_STRING; dbus_message_iter_next(&a)) {
                const char* s = nullptr;
                dbus_message_iter_get_basic(&a, &s);
                v.list.push_back(s ? s : "");
            }
        } else {
            // Skips only this entry; the loop goes on with the next one.
            continue;
        }
        info[key ? key : ""] = v;
    }
    return info;
}

}  // namespace

void (*notification_receiver)(const std::string&, const NotificationInfo&) = nullptr;

bool notifications_connect() {
    if (bus) return true;
    DBusError error;
    dbus_error_init(&error);
    // A private connection is shared with no other user of libdbus in the process, so this code
    // may close it itself and has to do so before dropping the last reference.
    bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    dbus_error_free(&error);
    if (!bus) return false;
    // Connections from dbus_bus_get_private end the process by default when the bus disconnects;
    // with this off, the loss is handled in notifications_dispatch.
    dbus_connection_set_exit_on_disconnect(bus, false);
    return true;
}

bool notifications_connected() { return bus != nullptr; }

int notifications_fd() {
    int fd = -1;
    if (bus && !dbus_connection_get_unix_fd(bus, &fd)) fd = -1;
    return fd;
}

bool notification_post(const std::string& name, const NotificationInfo& info) {
    if (!bus) return false;
    DBusMessage* m = dbus_message_new_signal(path, interface, member);
    if (!m) return false;
    DBusMessageIter it, dict;
    dbus_message_iter_init_append(m, &it);
    const char* n = name.c_str();
    // The name has to be the first argument, since the rules match on arg0; the dictionary follows
    // as a{sv}, the order in which notifications_dispatch reads them.
    dbus_message_iter_append_basic(&it, DBUS_TYPE_STRING, &n);
    dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "{sv}", &dict);
    for (const auto& [key, value] : info) append_value(&dict, key, value);
    dbus_message_iter_close_container(&it, &dict);
    // Sending only queues the message, so true does not mean that anyone received it; the flush
    // writes it out now. The queue holds its own reference, so ours can be dropped.
    const bool sent = dbus_connection_send(bus, m, nullptr);
    dbus_connection_flush(bus);
    dbus_message_unref(m);
    return sent;
}

void notification_observe(const std::string& name) {
    // A repeated name adds no second rule, so a single notification_unobserve is enough however
    // often it was observed.
    if (!bus || name.find('\'') != std::string::npos || observed.count(name)) return;
    // With no error argument libdbus does not wait for the bus to answer, so a refused rule goes
    // unnoticed; the flush makes the request leave now.
    dbus_bus_add_match(bus, rule_for(name).c_str(), nullptr);
    dbus_connection_flush(bus);
    observed.insert(name);
}

void notification_unobserve(const std::string& name) {
    if (!bus || !observed.erase(name)) return;
    dbus_bus_remove_match(bus, rule_for(name).c_str(), nullptr);
    dbus_connection_flush(bus);
}

void notifications_dispatch() {
    if (!bus) return;
    // A timeout of 0 takes in what has already arrived without blocking; false means the
    // connection is gone.
    if (!dbus_connection_read_write(bus, 0)) {
        // the bus went away
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        bus = nullptr;
        observed.clear();
        return;
    }
    // One read can bring in several messages, so the queue is emptied. Each popped message is ours
    // to release, including those the filter passes over.
    while (DBusMessage* m = dbus_connection_pop_message(bus)) {
        if (dbus_message_is_signal(m, interface, member)) {
            DBusMessageIter it;
            const char* name = nullptr;
            if (dbus_message_iter_init(m, &it) && dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_STRING) {
                dbus_message_iter_get_basic(&it, &name);
                // only what this instance observes (every match of the connection reaches it)
                if (name && observed.count(name) && dbus_message_iter_next(&it) &&
                    dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_ARRAY && notification_receiver) {
                    // The string from libdbus points into the message, so the receiver is given a
                    // copy. By now the iterator has moved from the name to the dictionary.
                    const std::string n = name;
                    const NotificationInfo info = read_info(&it);
                    notification_receiver(n, info);
                }
            }
        }
        dbus_message_unref(m);
    }
}
