// only a comment
int a = 1; // one

/* block
   lines */
x = 1; /* a */ y = 2;
