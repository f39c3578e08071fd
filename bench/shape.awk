# The three-field shape of bench/run-bench.sh filled by an awk program
# written for it: the places and widths of the fields are known, so each
# template line is one printf of the next three lines of -v data=FILE
# (Name left aligned and cut to 16, Amount right aligned with its last 8
# characters kept, City left aligned and cut to 12). Run under LC_ALL=C.
function next_value(  value) {
  if ((getline value < data) <= 0) return ""
  sub(/\r$/, "", value)
  return value
}
{
  name = next_value()
  amount = next_value()
  city = next_value()
  if (length(amount) > 8) amount = substr(amount, length(amount) - 7)
  printf "Name: %-16.16s  Amount: %8s  City: %-12.12s\r\n", name, amount, city
}
