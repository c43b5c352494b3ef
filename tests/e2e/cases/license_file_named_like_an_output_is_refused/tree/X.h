/* Holds a single line of notice text, not C++, so including it from code would not compile. */
Copyright (c) the authors.
