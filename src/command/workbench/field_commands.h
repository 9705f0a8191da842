// field_commands.h — `field`: the field type, the tracer and their settings (workbench/field.h).
#pragma once

// registers "field"
void DISPATCH_field();
