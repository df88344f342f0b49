/* Host interaction library: small binary messages between a control library and the HMI host.
 * Every message id is registered once with its payload size before use. Messages from the host
 * are delivered on the library's client thread. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*NAVI_ClientCallBack)(int id, void *data, int size);

int NAVI_RegisterInteractionMsg(int id, int size);
/* Sends one message to the host; null and 0 for an empty payload. */
int NAVI_SEND_MSG_TO_XXX(int id, void *data, int size);
/* Starts the client thread; `callback` is called there once per message from the host. */
int RegisterClientCallBackAndStartClientThread(NAVI_ClientCallBack callback);

#ifdef __cplusplus
}
#endif
