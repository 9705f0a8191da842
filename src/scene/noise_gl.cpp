// noise_gl.cpp — the noise texture into the bound 3-D texture.
#define GL_GLEXT_PROTOTYPES 1
#include "scene/noise_gl.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include "scene/noise.h"

// Builds the noise texels in memory and uploads them as level 0 of the 3-D texture the caller has
// bound; the linear minifying filter needs no mipmaps, and the texels can be freed on return
// because GL has copied them.
void CreateNoise3D() {
    const auto texels = make3DNoiseTexture();
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_R, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, noise_texture_size, noise_texture_size, noise_texture_size, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texels.get());
}
