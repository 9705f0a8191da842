// view_commands.h — the commands of the view (render/view.h, render/knot_projection.h).
#pragma once

// registers lookat, perspective, orthographic, project, blink, fly, eye, view, vpproject, vpunproject
void DISPATCH_view();
