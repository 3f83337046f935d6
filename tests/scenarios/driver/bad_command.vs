# Nothing runs when a line does not parse: no title music is printed.
start

klick BitBtn3
