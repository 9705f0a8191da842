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
  "services    | platform graphics               | small layers over Linux services; then the graphics services, their headless stand-in, the window records, lines and text"
  "model       | model                           | the knot and its data: beads, components, clusters, the graph form, the knot store for undo, names, metadata, custom colours"
  "engines     | invariants dynamics construct tangles lattice workbench files | computing on a knot without the language, each on those before it: measures, relaxation, constructions, tangles, lattice, workbenches; files last, the codecs that carry all their data"
  "drawing     | scene render                    | the drawing core: scene objects and overlays, then the frame, tubes and view (and what is built from the drawn tube)"
  "export      | export                          | writers of pictures and meshes that read what the drawing core builds"
  "application | interact panels scripting shell | pointer and selection, then panels, scripting and sound, then the windows and their event loop"
  "commands    | command                         | the language (decoder, execution, aliases, scripts) and the command words of every module"
  "root        | app                             | the composition root: main, the one list of modules, the hooks, start-up"
)
# the composition root: names every module, installs the hooks, owns start-up (app/startup.cpp: the
# start options, initND's order of bringing every module up, the stdin loop and the steps of the way out)
ROOT_FILES=(app/main.cpp app/modules.cpp app/startup.cpp)

# Allowed exceptions: "file include-or-call" per line, under a "# reason" line that holds for the lines after it.
ALLOWED=''
read -r -d '' ALLOWED <<'EOF'
# every script does (the one road, foundation/line_runner.h)
files/internal_files.cpp run_line
EOF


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

callers=$(grep -rn --include='*.cpp' -E '^\s*DISPATCH_[A-Za-z0-9_]+\(\);' "$src" | grep -v "^$src/app/modules.cpp:")
if [ -n "$callers" ]; then
  echo "modules are registered outside the composition root (app/modules.cpp):"
  echo "$callers"
  status=1
fi

count=0
for key in "${!allowed[@]}"; do count=$((count + 1)); done
[ $count -gt 0 ] && echo "allowed exceptions: $count"
[ $status -eq 0 ] && echo "layers: one way"
exit $status
