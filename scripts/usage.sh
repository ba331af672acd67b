# Sourced by the scripts that take options: print_header FILE prints the
# script's opening comment block (its header) without the comment marks.
print_header() {
  awk 'NR == 1 { next } /^#/ { sub(/^# ?/, ""); print; next } { exit }' "$1"
}
