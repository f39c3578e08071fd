# The merge done with gawk, for comparison: fills every run of "*" (left
# aligned, blank padded, cut) and "#" (right aligned, last characters kept)
# in the template with the next line of the file named by -v data=FILE.
{
  line = $0
  out = ""
  while (match(line, /[*#]+/)) {
    width = RLENGTH
    if ((getline value < data) <= 0) value = ""
    sub(/\r$/, "", value)
    if (substr(line, RSTART, 1) == "#") {
      value = length(value) >= width ? substr(value, length(value) - width + 1) : sprintf("%" width "s", value)
    } else {
      value = length(value) >= width ? substr(value, 1, width) : sprintf("%-" width "s", value)
    }
    out = out substr(line, 1, RSTART - 1) value
    line = substr(line, RSTART + RLENGTH)
  }
  print out line
}
