/* Holds bare case labels, so it can only be included inside the body of a switch, in a function
   returning a number. */
case 1: return 10;
case 2: return 20;
