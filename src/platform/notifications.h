// notifications.h — machine-local notifications between programs over the D-Bus session bus: each is
// a signal "Post" of interface "org.nodarium.Notification" carrying a notification name and a
// dictionary of string, int32 or string-array values.
#pragma once

#include <map>
#include <string>
#include <vector>

struct NotificationValue {
    enum Kind { text, number, texts } kind = text;
    std::string s;
    int i = 0;
    std::vector<std::string> list;
};
using NotificationInfo = std::map<std::string, NotificationValue>;

// connects to the session bus once; false when there is none
bool notifications_connect();
// true while connected
bool notifications_connected();
// posts the notification to every observer on the bus; false when it could not be sent
bool notification_post(const std::string& name, const NotificationInfo& info);
// starts and stops observing notifications of the name (a match on the bus)
void notification_observe(const std::string& name);
void notification_unobserve(const std::string& name);
// where observed notifications are delivered, on the main thread, by notifications_dispatch
extern void (*notification_receiver)(const std::string& name, const NotificationInfo& info);
// reads what the bus has sent and delivers it; the bus's descriptor is served by platform/input_wait
void notifications_dispatch();
// the bus connection's descriptor, -1 when not connected
int notifications_fd();
