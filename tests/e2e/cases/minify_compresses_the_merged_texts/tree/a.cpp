#include "a.h"
// comment
int main()
{
	return  0; /* x */
}
