// What the POSIX file operations tell the terminal program beyond the table
// code's operations.
#ifndef QUORVEL_POSIX_OPERACJE_POSIX_H
#define QUORVEL_POSIX_OPERACJE_POSIX_H

// The descriptor the press is writing its table into now (the temporary
// file, the device, standard output); -1 when none is open.
int deskryptor_wyjscia();

#endif
