out.h out.cpp: ./src/main.cpp \
  ./include/tiny/Node.h \
  ./include/tiny/Text.h \
  ./src/Node.cpp
