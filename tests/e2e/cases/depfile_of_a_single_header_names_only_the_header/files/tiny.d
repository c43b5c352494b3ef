tiny.h: ./src/main.cpp \
  ./include/tiny/Node.h \
  ./include/tiny/Text.h \
  ./src/Node.cpp
