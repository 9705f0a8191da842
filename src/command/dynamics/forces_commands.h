// forces_commands.h — the commands that set the forces, anchors, rockets and velocities.
#pragma once

// registers "anchor", "rocket", "selfavoid,self", "collision,coll", "force" and "velocity,velo,veloc"
void DISPATCH_forces();
