// Compiled for the head unit's 32-bit word size (-m32) by the test phone_records_32bit: the
// static_asserts beside the phone-link records check their sizes and byte offsets there.
#include "hmi/zel_cas.h"
#include "NIF.h"
#include "q51tmsg.h"
#include "XXXAndNaviIntercation.h"

static_assert(sizeof(void *) == 4, "built with 32-bit pointers");
static_assert(sizeof(q51t_word_t) == 4, "record words are 32 bits on the head unit");

int main()
{
    return 0;
}
