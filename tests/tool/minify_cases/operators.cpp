/*
 * Prints results of expressions in which blanks or line breaks keep neighbouring tokens apart.
 */
#include <cstdio>
#include <map>
#include <vector>

struct Point
{
    int x;
    int y;
    int Sum() const { return x + y; }
};

template <typename T>
T Negate(T value)
{
    // Without the blank the two signs would form a decrement; as written, 5 gives 5 - 5 - 5 = -5.
    return - -value - value - value;
}

namespace outer { namespace inner { int value = 8; } }

int main()
{
    int a = 5;
    int b = 3;
    int* p = &b;
    // The blank keeps the slash and the star from opening a comment.
    int quotient = a / *p;
    int minusMinus = a - -b;
    int plusPlus = a + +b;
    // Without the blank before the plus, 0xe+1 would lex as one invalid number instead of 14 + 1 =
    // 15.
    int hexSum = 0xe + 1;
    int shifted = (a << 2) >> 1;
    bool logic = (a && b) || !a;
    std::vector<std::vector<int> > grid(2, std::vector<int>(2, 1));
    std::map<int, int> squares;
    for (int i = 0; i < 4; ++i) { squares[i] = i * i; }
    Point point{1, 2};
    int Point::*member = &Point::y;
    int viaMember = point.*member;
    int ternary = a > b ? a : b;
    int
    split
    =
    7;
    int global = ::outer::inner::value;
    std::printf("%d %d %d %d %d %d %d\n", quotient, minusMinus, plusPlus, hexSum, shifted, logic, Negate(a));
    std::printf("%d %d %d %d %d %d %d\n", grid[1][1], squares[3], point.Sum(), viaMember, ternary, split, global);
    return 0;
}
