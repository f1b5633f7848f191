// The script at the top of the page's frame, right after the header's
// member links it decorates.
import { showMemberBadge } from './member-badge.js';

showMemberBadge();
