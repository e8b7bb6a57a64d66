// The page's own few texts, which it needs when the game's language files have not arrived.

const MESSAGES = {
    en: {
        notLoaded: 'The game could not be loaded. Check the connection, and that the browser is up to date.',
        broken: 'Something went wrong.',
        tryAgain: 'Try again',
        offline: 'Waiting for the connection…',
        notSaved: 'This browser does not let the game save, so progress lasts only until the page is closed.',
    },
    he: {
        notLoaded: 'לא הצלחנו לטעון את המשחק. בדקו את החיבור ושהדפדפן מעודכן.',
        broken: 'משהו השתבש.',
        tryAgain: 'נסו שוב',
        offline: 'ממתינים לחיבור…',
        notSaved: 'הדפדפן אינו מאפשר למשחק לשמור, ולכן ההתקדמות תישמר רק עד סגירת הדף.',
    },
    ar: {
        notLoaded: 'تعذر تحميل اللعبة. تحقق من الاتصال ومن تحديث المتصفح.',
        broken: 'حدث خطأ ما.',
        tryAgain: 'حاول مرة أخرى',
        offline: 'في انتظار الاتصال…',
        notSaved: 'هذا المتصفح لا يسمح للعبة بالحفظ، لذلك يبقى التقدم حتى إغلاق الصفحة فقط.',
    },
    ru: {
        notLoaded: 'Не удалось загрузить игру. Проверьте соединение и обновите браузер.',
        broken: 'Что-то пошло не так.',
        tryAgain: 'Попробовать снова',
        offline: 'Ждём соединения…',
        notSaved: 'Браузер не даёт игре сохраняться, поэтому успехи пропадут, когда страница закроется.',
    },
    uk: {
        notLoaded: 'Не вдалося завантажити гру. Перевірте з’єднання та оновіть браузер.',
        broken: 'Щось пішло не так.',
        tryAgain: 'Спробувати ще раз',
        offline: 'Чекаємо на з’єднання…',
        notSaved: 'Браузер не дає грі зберігатися, тому успіхи зникнуть, коли сторінка закриється.',
    },
};

const wishes = [new URLSearchParams(location.search).get('lang') ?? '', ...navigator.languages];
const language = wishes.map(wish => wish.slice(0, 2).toLowerCase()).find(code => code in MESSAGES) ?? 'en';

export function translate(message) {
    return MESSAGES[language][message];
}
