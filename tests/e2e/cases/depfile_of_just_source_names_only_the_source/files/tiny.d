tiny.cpp: ./src/main.cpp \
  ./include/tiny/Node.h \
  ./include/tiny/Text.h
