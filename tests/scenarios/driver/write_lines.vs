# `write` turns \n into CR LF and keeps a bare CR; `expect line` splits at CR LF only.
write dat/test.txt "ア行\nb\rc\n\nd"
expect line dat/test.txt 1 "ア行"
expect line dat/test.txt 2 "b\rc"
expect line dat/test.txt 3 ""
expect line dat/test.txt 4 "d"
expect line dat/test.txt 5 ""
