// The filter rule core's texts on this page: the header of a generated
// filter and the checker's messages (see pages/common/core/index.js).
import { HEADER_TEXT } from './header-text.js';
import { MESSAGE_TEXTS } from './message-text.js';

export const CORE_TEXTS = { page: 'zh-tw', header: HEADER_TEXT, messages: MESSAGE_TEXTS };
