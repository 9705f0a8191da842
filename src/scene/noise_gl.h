// noise_gl.h — the noise texture handed to GL. Part of nodarium_gl.
#pragma once

// fills the bound 3-D texture with the noise texture: repeat wrapping, linear filters, RGBA8, 64³
void CreateNoise3D();
