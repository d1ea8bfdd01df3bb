// The one definition of the image reader the window tests load screenshots with.
#ifdef BLADEKEEP_HAS_DESKTOP
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#endif
