// rotor_commands.h — the `rotor` command.
#pragma once

// registers "rotor"
void DISPATCH_rotors();
