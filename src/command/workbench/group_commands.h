// group_commands.h — the `group` command over the component groups (workbench/groups.h).
#pragma once

// registers "group"
void DISPATCH_group();
