#!/usr/bin/env bash
# check_layers.sh SOURCE_DIR — the folders of src/ are the floors of one house, and the stairs run one way.
#
# The list below is the one map of the house. A folder may include its own headers and those of every
# folder listed before it, never one listed after it; so no include circle can form between folders.
# Only the composition root (ROOT_FILES) may include every floor and call the modules' DISPATCH_
# functions. The model and the engines never run a command line by text: they call each other, and a
# line that is really the user's (a script, a timer, a button) is run from the drawing floors or above.
#
# Exceptions stand in ALLOWED, each with its reason. The test fails on an upward include or a line run
# by text that is not there, and on an entry that no longer happens (so the list only shrinks).
set -u
src=${1:?source folder}/src

# floor | folders, lowest first | what lives there
FLOORS=(
  "ground      | foundation                      | console, complaints, keywords, named parameters, the registry's table, run flags, and the hooks higher floors install"
  "services    | platform graphics               | small layers over Linux services; the graphics services, their headless stand-in, the window records and text drawing"
  "model       | model                           | the knot and its data: beads, components, clusters, the graph form, the knot store for undo, per-knot state"
  "engines     | invariants dynamics construct tangles lattice workbench files | computing on a knot without the command language; files, the knot-file codecs, carry the data of the engines below them"
  "drawing     | scene render                    | the drawing core: scene objects and overlays, then the frame, tubes and view that draw the knot"
  "export      | export                          | writers of pictures and meshes that read what the drawing core builds"
  "application | interact panels scripting shell | pointer and selection, panels, scripting and sound, the windows and their event loop"
  "commands    | command                         | the language (decoder, execution, aliases, scripts) and the command words of every module"
)
# the composition root: names every module, installs the hooks, owns start-up
ROOT_FILES=(main.cpp shell/modules.cpp)

# Allowed exceptions: "file include-or-call" per line, under a "# reason" line that holds for the lines after it.
ALLOWED=$(cat <<'EOF'
# invariants/: the workers of `name` and `nload` stay beside the names while files/ registers those commands (moving, folder by folder)
invariants/names.cpp command/arguments.h
invariants/names.cpp export/postscript.h
invariants/names.cpp panels/control_panel.h
invariants/names.cpp run_line
# dynamics/: graph mode's relaxation (relax_graph) still stands in construct/graph
dynamics/relax.cpp construct/graph.h
# dynamics/: the knot store for undo is on its way down to model/
# dynamics/: the control panel's delete button runs its line until it moves up with its panel
dynamics/safety.cpp run_line
# construct/: the knot store (files/) and the graph form (here) move to model/; rebuilt components are coloured by files/ and render/; cables, doubles, companions and the deform animation draw through the tube builder
construct/chains.cpp files/io.h
construct/companion.cpp render/draw.h
construct/companion.cpp render/twist.h
construct/companion.cpp run_line
construct/construct.cpp render/component_colours.h
construct/graph.cpp render/draw.h
construct/graph.cpp render/materials.h
construct/graph.cpp render/tubes.h
construct/random_knots.cpp render/draw.h
construct/random_knots.cpp scene/specials.h
construct/random_knots.cpp tangles/tangle_calc.h
construct/resample.cpp render/frame.h
construct/resample.cpp render/twist.h
# lattice/: the canonical code still keeps the knot in the store and sets the drawing mode by text (moving, folder by folder)
lattice/canonical.cpp run_line
# files/: handlers beside the codecs; lines still run by text (moving, folder by folder)
files/internal_files.cpp run_line
files/loading.cpp scripting/lua.h
files/native_file.cpp render/draw.h
files/zoo_grid.cpp render/view_rotation.h
files/zoo_grid.cpp shell/modes.h
# scene/: reads the frame and the view rotation above it (moving, folder by folder)
scene/specials.cpp render/draw.h
scene/specials.cpp render/view_rotation.h
scene/stereo.cpp render/frame.h
# render/: handlers beside the drawing; the frame still calls up to overlays above it (moving, folder by folder)
render/beads.cpp interact/sketching.h
render/component_colours.cpp command/arguments.h
render/component_drawing.cpp interact/selection.h
render/component_drawing.cpp panels/txt.h
render/cross_sections.cpp command/arguments.h
render/custom_colours.cpp command/arguments.h
render/draw.cpp export/qmap.h
render/draw.cpp export/tiles.h
render/draw.cpp scripting/lua.h
render/draw.cpp shell/events.h
render/drawing_styles.cpp export/emission_writers.h
render/filled_polygon.cpp command/arguments.h
render/frame.cpp command/scripts.h
render/frame.cpp interact/selection.h
render/frame.cpp panels/txt.h
render/frame.cpp scripting/procomp.h
render/frame.cpp shell/modes.h
render/frame.cpp shell/reset.h
render/images.cpp export/pix.h
render/materials.cpp command/arguments.h
render/textures.cpp export/pix.h
render/twist.cpp export/dxf.h
render/view.cpp panels/control_panel.h
render/view.cpp panels/toolkit.h
render/view_rotation.cpp command/arguments.h
# export/: the control panel's PostScript still lives here (moving, folder by folder)
export/control_panel_ps.cpp panels/control_panel.h
export/control_panel_ps.cpp panels/toolkit.h
# interact/: reads panels and shell state above it (moving, folder by folder)
interact/editing.cpp panels/control_panel.h
interact/editing.cpp panels/panel_definitions.h
interact/editing.cpp panels/toolkit.h
interact/editing.cpp shell/modes.h
interact/manipulation.cpp command/utility_commands.h
interact/manipulation.cpp panels/txt.h
interact/selection.cpp panels/txt.h
interact/selection_feedback_gl.cpp panels/control_panel.h
interact/sketching.cpp panels/control_panel.h
interact/sketching.cpp panels/panel_command.h
interact/sketching.cpp panels/txt.h
interact/sketching.cpp shell/modes.h
interact/trackball.cpp command/history.h
interact/trackball.cpp panels/control_panel.h
interact/trackball.cpp panels/txt.h
interact/trackball.cpp shell/modes.h
# panels/: reads shell state and runs commands above it (moving, folder by folder)
panels/control_panel.cpp command/scripts.h
panels/control_panel.cpp scripting/lua.h
panels/control_panel.cpp scripting/procomp.h
panels/panel_command.cpp shell/menus.h
panels/panel_command.cpp shell/startup.h
panels/panel_definitions.cpp command/history.h
panels/panel_definitions.cpp shell/help.h
panels/panel_definitions.cpp shell/version.h
panels/panel_definitions.cpp shell/windows.h
panels/panel_mouse.cpp shell/keyboard.h
panels/panel_mouse.cpp shell/modes.h
panels/panel_window.cpp shell/command_window.h
panels/panel_window.cpp shell/startup.h
panels/panel_window.cpp shell/windows.h
panels/source_buttons.cpp shell/version.h
panels/txt.cpp shell/events.h
panels/txt.cpp shell/startup.h
panels/txt.cpp shell/version.h
panels/txt_command.cpp command/arguments.h
panels/txt_command.cpp shell/modes.h
panels/txt_command.cpp shell/startup.h
panels/txt_render.cpp shell/startup.h
# shell/: the event loop and start-up still reach the decoder directly (moving, folder by folder)
shell/help.cpp command/preferences.h
shell/keyboard.cpp command/memo.h
shell/menus.cpp command/decoder.h
shell/menus.cpp command/preferences.h
shell/startup.cpp command/arguments.h
shell/startup.cpp command/decoder.h
shell/startup.cpp command/home.h
shell/startup.cpp command/parameter_commands.h
shell/startup.cpp command/preferences.h
shell/windows.cpp command/preferences.h
EOF
)

status=0
declare -A rank floor_of
n=0
echo "floors, from the ground up:"
for entry in "${FLOORS[@]}"; do
  IFS='|' read -r name folders what <<<"$entry"
  name=$(echo $name)
  printf '  %-12s %-50s %s\n' "$name" "$(echo $folders)" "$(echo $what)"
  for f in $folders; do
    rank[$f]=$n
    floor_of[$f]=$name
    n=$((n + 1))
  done
done
model_rank=${rank[model]}
drawing_rank=${rank[scene]}

for d in "$src"/*/; do
  d=$(basename "$d")
  if [ -z "${rank[$d]+x}" ]; then
    echo "src/$d/ stands on no floor: add it to FLOORS"
    status=1
  fi
done

is_root() {
  local r
  for r in "${ROOT_FILES[@]}"; do [ "$1" = "$r" ] && return 0; done
  return 1
}

declare -A allowed used
reason=""
while IFS= read -r line; do
  case "$line" in
    "#"*) reason=${line#\# } ;;
    "") ;;
    *) allowed["$line"]=$reason ;;
  esac
done <<<"$ALLOWED"

# the header and its folder of an include line
include_pattern='"(([a-z_]+)/[^"]+)"'
# a call that hands a line to the language
line_call_pattern='\b(run_line|run_line_silently|decode_line[a-z_]*)\('
while IFS= read -r path; do
  rel=${path#"$src"/}
  is_root "$rel" && continue
  folder=${rel%%/*}
  [ "$folder" = "$rel" ] && continue
  [ -z "${rank[$folder]+x}" ] && continue
  while IFS=: read -r lineno text; do
    [[ $text =~ $include_pattern ]] || continue
    header=${BASH_REMATCH[1]}
    target=${BASH_REMATCH[2]}
    [ "$target" = "$folder" ] && continue
    if [ -z "${rank[$target]+x}" ]; then
      echo "src/$rel:$lineno: includes $header from src/$target/, which stands on no floor"
      status=1
      continue
    fi
    if [ "${rank[$target]}" -gt "${rank[$folder]}" ]; then
      key="$rel $header"
      if [ -n "${allowed[$key]+x}" ]; then
        used[$key]=1
      else
        echo "src/$rel:$lineno: includes $header: $target/ (${floor_of[$target]}) stands above $folder/ (${floor_of[$folder]})"
        status=1
      fi
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/' "$path")
  # the model and the engines hand no line to the language
  if [ "${rank[$folder]}" -ge "$model_rank" ] && [ "${rank[$folder]}" -lt "$drawing_rank" ]; then
    while IFS=: read -r lineno call; do
      key="$rel $call"
      if [ -n "${allowed[$key]+x}" ]; then
        used[$key]=1
      else
        echo "src/$rel:$lineno: calls $call: engines call engines, they do not run command lines by text"
        status=1
      fi
    done < <(grep -noE "$line_call_pattern" "$path" | sed -E 's/\($//' | sort -t: -k2 -u)
  fi
done < <(find "$src" -name '*.h' -o -name '*.cpp' | sort)

for key in "${!allowed[@]}"; do
  if [ -z "${used[$key]+x}" ]; then
    echo "allowed exception no longer happens, remove it: $key"
    status=1
  fi
done

callers=$(grep -rn --include='*.cpp' -E '^\s*DISPATCH_[A-Za-z0-9_]+\(\);' "$src" | grep -v "^$src/shell/modules.cpp:")
if [ -n "$callers" ]; then
  echo "modules are registered outside the composition root (shell/modules.cpp):"
  echo "$callers"
  status=1
fi

count=0
for key in "${!allowed[@]}"; do count=$((count + 1)); done
[ $count -gt 0 ] && echo "allowed exceptions: $count"
[ $status -eq 0 ] && echo "layers: one way"
exit $status
