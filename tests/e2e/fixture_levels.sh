# Sourced by the end-to-end scripts: small level data files written over "levels/grid1.dat"
# of a copy of the run tree (the current folder), to reach a dialog within seconds. A file
# hard-linked with the run tree is removed before the new one is written.

# Level 1 made of one cell under the hero: its first tick eats the level's only pill.
one_cell() {
  rm -f levels/grid1.dat
  awk 'BEGIN { print "tune1.mod"; for (r = 1; r <= 13; r++) print (r == 9 ? "0000000100000000000" : "0000000000000000000") }' \
    >levels/grid1.dat
}

# Level 1 a corridor: the ghosts run from their start cell along row 1 and down column 8
# straight to the hero's start cell (8, 9); the hero can go up towards them or right along
# row 9 to column 12.
corridor() {
  rm -f levels/grid1.dat
  awk 'BEGIN { print "tune1.mod"; print "2AAAAAAC00000000000"
               for (r = 2; r <= 8; r++) print "0000000500000000000"
               print "00000003AAA80000000"
               for (r = 10; r <= 13; r++) print "0000000000000000000" }' >levels/grid1.dat
}
