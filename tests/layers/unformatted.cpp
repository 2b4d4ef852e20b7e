// A file the formatting check must name: written against the house style on purpose.
int   Sum( int a,int b ){return a+b;}
