build/tiny.h build/tiny.cpp: ./src/main.cpp \
  ./include/tiny/Node.h \
  ./include/tiny/Text.h \
  ./src/Node.cpp \
  ./src/odd\ \#1/Price\ $$\ list.h \
  LICENSE
