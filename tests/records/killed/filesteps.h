#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Starts counting file steps; the process kills itself with SIGKILL just before step `stepToKillAt` (1 is the
 * first; 0 never). */
void filesteps_arm(int stepToKillAt);
/* Stops counting and returns the number of steps taken since filesteps_arm(). */
int filesteps_disarm(void);

#ifdef __cplusplus
}
#endif
