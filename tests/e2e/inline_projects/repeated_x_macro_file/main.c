/*
 * Prints the number of colors, then the names looked up for three of them.
 */
#include <stdio.h>

#include "palette.h"

int main(void) {
    printf("%d colors: %s %s %s\n", color_count(), color_name(COLOR_red), color_name(COLOR_green),
           color_name(COLOR_blue));
    return 0;
}
